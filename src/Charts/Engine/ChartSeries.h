#pragma once

#include <QRegion>
#include <QVector>

class QPainter;

namespace vorel {

class AxisPanel;
class ChartAxis;
class ChartStyleOption;

/// A layer of a chart panel: a list of (x, y) points and the way they are drawn.
///
/// The panel binds the layer to itself and to its axes when the layer is added, owns it from then on, and
/// before drawing calls Recalculate() whenever the layer is dirty or an axis scale changed. A plain pan
/// (same range width, same plot width) recalculates nothing, so layers that cache pixels must allow for
/// the shifted minimum themselves. Subclasses set m_bDirty in their data operations.
///
/// A view keeps a picture of the layers beneath the first moving part (IsMovingPart) until one of them, the
/// axes, the size or the style changes; every operation that changes what a layer draws calls Changed(), and
/// so must an owner that writes a field directly. Moving parts redraw only where they were and where they
/// are (Footprint), over that picture.
class ChartSeries
{
public:
    ChartSeries();
    ChartSeries(const ChartSeries &) = delete;
    ChartSeries &operator=(const ChartSeries &) = delete;
    virtual ~ChartSeries() = default;

    /// Empties the points and marks the layer dirty.
    virtual void Clear();
    /// Recomputes the layer's cached pixel data for the current axes.
    virtual void Recalculate() = 0;
    virtual void Draw(QPainter *pPainter, ChartStyleOption *pOption) = 0;
    /// True when Draw() begins by covering the whole view rectangle with opaque paint, so that nothing beneath
    /// the layer can show; a view whose first layer does so renders into an opaque pixmap.
    virtual bool CoversViewOpaquely(const ChartStyleOption &option) const;
    /// The key by which owners find the layer in a panel: -1 here.
    virtual int GetType() const;
    /// True for the parts that move often over a still chart (play lines, the mouse time, the marquee).
    virtual bool IsMovingPart() const;
    /// Where Draw() would paint now, or more: the whole view rectangle here. The painter is the one Draw()
    /// would get, with the render's font.
    virtual QRegion Footprint(QPainter &painter, const ChartStyleOption &option) const;
    /// Changes whenever the layer would draw differently over the same axes and style.
    virtual quint64 Revision() const;
    /// Notes a change of what the layer draws.
    void Changed();

    /// Appends (point count, y).
    void AddValue(double y);
    void AddPoint(double x, double y);
    /// Both setters ignore an index outside the points.
    void SetXValue(int i, double x);
    void SetPoint(int i, double x, double y);
    int PointCount() const;

    /// Extremes over the points; 0 for a layer without points.
    double MaxX() const;
    double MinX() const;
    double MaxY() const;
    double MinY() const;

    int XPixel(int i) const;
    int YPixel(int i) const;
    int XToPixel(double x) const;
    int YToPixel(double y) const;
    double PixelToX(int p) const;
    double PixelToY(int p) const;

    void SetCompact(bool bCompact);
    bool IsCompact() const;
    void SetStep(int iStep);
    int GetStep() const;

    void SetPanel(AxisPanel *pPanel);
    void SetAxes(ChartAxis *pAxisX, ChartAxis *pAxisY);

    bool IsDirty() const;

    /// The visible window of the horizontal axis, in values and in pixels.
    struct AxisWindow
    {
        double dMin = 0;
        double dMax = 0;
        int iMinPx = 0; ///< XToPixel(dMin)
        int iMaxPx = 0; ///< XToPixel(dMax)

        bool Contains(double v) const { return v >= dMin && v <= dMax; }
        /// [b, e] overlaps when either end lies inside or it spans the window (bounds inclusive).
        bool Overlaps(double b, double e) const { return Contains(b) || Contains(e) || (b <= dMin && e >= dMax); }
    };
    /// The window of the bound horizontal axis; all zero while the layer is unbound.
    AxisWindow Window() const;

protected:
    friend class AxisPanel;

    AxisPanel *m_pPanel = nullptr; ///< not owned
    ChartAxis *m_pAxisX = nullptr; ///< the panel's horizontal axis, not owned
    ChartAxis *m_pAxisY = nullptr; ///< the panel's vertical axis, not owned
    bool m_bCompact = false;       ///< read by the axis layer only
    int m_iStep = -1;              ///< tick step in seconds of the axis layer; -1 for none
    QVector<double> m_vecX;        ///< as long as m_vecY
    QVector<double> m_vecY;
    bool m_bDirty = false;

private:
    quint64 m_uRevision = 0;
};

} // namespace vorel
