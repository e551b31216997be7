#pragma once

#include <vorel/Common/Widget.h>
#include <vorel/Export.h>

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace vorel {

/// A self-drawn chart of stacked bars: one bar per entry, its segments stacked from the plot's bottom, an X strip
/// with one label per bar, a Y strip with value labels, dashed grid lines and an axis title on each axis.
///
/// Hovering a segment shows the bar's total and name as a plain-text tool tip. Every drawing step is a protected
/// virtual, so that a subclass may replace single steps; the tool-tip areas are those of the last paint.
///
/// The Y maximum is the largest total, at least the minimum (2 by default), raised to the next rounding step
/// strictly above it (57 gives 60, 60 gives 70); from one million on it is used as it is. A bar whose total is 0
/// draws nothing and has no tool tip.
class HALVEX_EXPORT BarWidget : public Widget
{
    Q_OBJECT

public:
    /// One stacked segment. The name is not drawn.
    struct BarItemData
    {
        QColor color;
        QString name;
        double value = 0;
    };

    /// One bar. Its slot along the X axis is gapBefore + width + gapAfter, in pixels; bars follow each other from
    /// the plot's left edge. The label angle, in degrees, rotates the X label; the colour is not drawn.
    struct BarDataStruct
    {
        QList<BarItemData> values; ///< Bottom segment first.
        QString name;              ///< The X label and the tool-tip name.
        double width = 0;
        double labelAngle = 0;
        double gapBefore = 0;
        double gapAfter = 0;
        QColor color;
    };

    /// One axis. Position: for the X axis 3 is below the plot and anything else above; for the Y axis 0 is left of
    /// the plot and anything else right. Thickness is the X strip's height or the Y strip's width. An invalid
    /// colour draws black. The text colour paints the labels and the X title, the title colour the Y title.
    struct AxisData
    {
        double thickness = 0;
        int position = 0;
        QColor lineColor;
        QColor gridColor;
        QColor textColor;
        QColor titleColor;
        QFont font;
        QString title;
    };

    /// The area of one drawn bar and what its tool tip tells: the bar's total and its name. Each paint rebuilds
    /// the list that getGlobalTooltipText() searches.
    struct TooltipData
    {
        QRectF rect; ///< Widget coordinates.
        double value = 0;
        QString name;
    };

    explicit BarWidget(QWidget *parent = nullptr);
    ~BarWidget() override;

    /// Stores the bars and repaints at once.
    void setData(const QList<BarDataStruct> &listData);
    /// Takes effect at the next paint.
    void setAxisData(const AxisData &xAxis, const AxisData &yAxis);
    /// Only the number of Y divisions counts; the flag and the value are ignored. Takes effect at the next paint.
    void setYAxisValue(bool bFixed, double dValue, int divisions);
    /// The least Y maximum before rounding. Takes effect at the next paint.
    void setMinYAxisValue(double dValue);
    /// Off: mouse moves are ignored, so that they reach the parent.
    void enableTooltip(bool bEnabled);

protected:
    bool event(QEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

    /// A hook for subclasses; draws nothing.
    virtual void drawText(const QString &strText, const QColor &color, double dX, double dY, const QRectF &rect,
                          QPainter *pPainter);
    /// Draws one bar whose slot starts dOffset pixels right of the plot's left edge, and records its tool tips.
    virtual void drawBar(const BarDataStruct &bar, double dOffset, const QRectF &plot, QPainter *pPainter);
    virtual void drawBar(const QList<BarDataStruct> &listBars, const QRectF &plot, QPainter *pPainter);
    /// Splits the whole rectangle into the X strip, the Y strip and the plot. The Y strip has the plot's height.
    virtual void caculateDrawBoards(const QRectF &whole, const QList<AxisData> &listAxes, QRectF &xStrip,
                                    QRectF &yStrip, QRectF &plot);
    virtual void drawXAxis(const QRectF &strip, const AxisData &axis, const QList<BarDataStruct> &listBars,
                           QPainter *pPainter);
    virtual void drawYAxis(const QRectF &strip, const AxisData &axis, double dMax, QPainter *pPainter);
    virtual void drawXGrid(const QRectF &plot, const AxisData &axis, const QList<BarDataStruct> &listBars,
                           QPainter *pPainter);
    virtual void drawYGrid(const QRectF &plot, const AxisData &axis, int divisions, QPainter *pPainter);

private:
    /// A hook for subclasses; changes nothing.
    virtual void ajustWidth(const QList<BarDataStruct> &listBars);
    virtual void getMaxYValue(const QList<BarDataStruct> &listBars);

protected:
    /// The total and the name of the first area that holds the point, "" when none does.
    virtual QString getGlobalTooltipText(const QList<TooltipData> &listTips, const QPointF &point);

private:
    QList<BarDataStruct> m_listBarData;
    double m_dMinYValue = 2.0;
    int m_iYDivisions = 5;
    QList<AxisData> m_listAxisData; ///< The X axis, then the Y axis.
    double m_dMaxYValue = 10.0;
    bool m_bTooltipEnabled = true;
    QList<TooltipData> m_listTooltipData;
    QList<int> m_listRoundSteps;
};

} // namespace vorel
