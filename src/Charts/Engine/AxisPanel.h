#pragma once

#include "Charts/Engine/ChartAxis.h"

#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class QRegion;

namespace vorel {

class ChartSeries;
class ChartStyleOption;

/// The drawing core of the chart views: a horizontal and a vertical axis over a plot rectangle, and an
/// ordered list of layers that it owns and paints in list order.
///
/// The plot rectangle always has its top at 0. Layers are found by their type id (FindSeries); removing,
/// clearing or destroying the panel deletes them. The vertical axis is reversed (larger values higher up).
class AxisPanel
{
public:
    AxisPanel();
    AxisPanel(const AxisPanel &) = delete;
    AxisPanel &operator=(const AxisPanel &) = delete;
    virtual ~AxisPanel();

    /// Lays out both axes, then recalculates the layers that are dirty (all of them when a scale changed)
    /// and draws every layer. With a null option only the axes are laid out.
    virtual void Paint(QPainter *pPainter, ChartStyleOption *pOption);
    /// As Paint(), for the layers iFirst to iEnd - 1 only; with a region given, a layer whose footprint misses
    /// it is not drawn.
    void PaintLayers(QPainter *pPainter, ChartStyleOption *pOption, int iFirst, int iEnd,
                     const QRegion *pRegion = nullptr);

    QString GetTitle() const;
    void SetTitle(const QString &strTitle);
    QString GetSubTitle() const;
    void SetSubTitle(const QString &strSubTitle);

    QRect GetPlotRect() const;
    int GetPlotWidth() const;
    int GetPlotHeight() const;
    /// Plot rectangle = QRect(x, 0, w, h); y is ignored.
    void SetPlotRect(int x, int y, int w, int h);
    QRect GetViewRect() const;
    void SetViewRect(const QRect &rcView);

    /// Binds the layer to this panel and its axes and takes ownership.
    void AddSeries(ChartSeries *pSeries);
    /// As AddSeries, before position index (clamped to 0 ... count).
    void InsertSeries(int index, ChartSeries *pSeries);
    /// Null outside 0 ... count - 1.
    ChartSeries *SeriesAt(int index) const;
    /// The first layer of that type id in list order; null if none.
    ChartSeries *FindSeries(int type) const;
    /// Appends every recorded-time layer (type 3) in list order.
    void GetTimeRectSeries(QList<ChartSeries *> &listOut) const;
    /// Deletes the layer; an index outside the list is ignored.
    void RemoveSeries(int index);
    void ClearSeries();
    int SeriesCount() const;

    ChartAxis m_axisY; ///< vertical, reversed, 0 to 100
    ChartAxis m_axisX; ///< horizontal, 0 to 100

protected:
    QString m_strTitle;
    QString m_strSubTitle;
    QRect m_rcPlot;
    QRect m_rcView;
    QList<ChartSeries *> m_listSeries; ///< owned, in paint order

private:
    void bind(ChartSeries *pSeries);
};

} // namespace vorel
