/*
 * Paints a chart of stacked bars between two axis strips and shows a tip for the bar under the
 * mouse. The setters store data and settings, and each paint derives the rest afresh: the rounded
 * maximum first, then the layout, then grids, bars and axes. Drawing the bars also records the
 * rectangle of each segment, and mouse moves search that record, so the tips match what was last
 * painted. Bar widths and gaps are used as pixels without scaling; grid, bars and labels line up
 * because they add up the same slot widths.
 */
#include <vorel/Charts/BarWidget.h>

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <QToolTip>

#include <cmath>

namespace vorel {

namespace {

// Position codes of the axes: any other value puts the X strip above the plot or the Y strip to
// its right.
constexpr int kXBelow = 3;
constexpr int kYLeft = 0;
// Must not exceed what the round steps cover: six entries serve whole numbers of up to six digits,
// that is, up to 999999.
constexpr double kUnroundedFrom = 1e6;
// Widens each tip rectangle a little, so that a point on its edge still hits despite
// floating-point error.
constexpr double kTipSlack = 0.0001;

const QPainter::RenderHints kSmooth =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// A default-constructed QColor is invalid, so a colour that was never set is drawn in black.
QColor orBlack(const QColor &color)
{
    return color.isValid() ? color : QColor(Qt::black);
}

// Pixel-sized fonts answer -1 for their point size.
double pointSize(const QFont &font)
{
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

// The sum is the height of the stacked bar in value units; a bar without values gives 0.
double total(const BarWidget::BarDataStruct &bar)
{
    double dSum = 0;
    for (const auto &item : bar.values)
        dSum += item.value;
    return dSum;
}

// The one measure of horizontal advance: bars, labels and vertical grid lines must all step by it,
// or they drift apart.
double slotWidth(const BarWidget::BarDataStruct &bar)
{
    return bar.gapBefore + bar.width + bar.gapAfter;
}

// Counts by dividing by 10 until one digit is left: 0 gives 1, 999 gives 3, 1000 gives 4.
int decimalDigits(int iValue)
{
    int iDigits = 1;
    for (iValue = std::abs(iValue); iValue >= 10; iValue /= 10)
        ++iDigits;
    return iDigits;
}

// The dash pattern is in units of the pen width, here 1: three on, one off.
QPen gridPen(const BarWidget::AxisData &axis)
{
    QPen pen(QBrush(orBlack(axis.gridColor)), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({3, 1});
    return pen;
}

// The settings an axis starts with, in force until setAxisData() replaces both axes.
BarWidget::AxisData defaultAxis(double dThickness, int iPosition)
{
    BarWidget::AxisData axis;
    axis.thickness = dThickness;
    axis.position = iPosition;
    axis.lineColor = Qt::black;
    axis.gridColor = Qt::red;
    axis.font = QFont("SimSun", 12);
    axis.title = "testTitle";
    return axis;
}

} // namespace

// Entry 0 of the axis list is the X axis and entry 1 the Y axis; layout and painting rely on that
// order. The round steps are indexed by digit count minus one, so a four-digit maximum takes the
// step 100.
BarWidget::BarWidget(QWidget *parent)
    : Widget(parent)
    , m_listAxisData{defaultAxis(30, kXBelow), defaultAxis(120, kYLeft)}
    , m_listRoundSteps{10, 10, 10, 100, 1000, 10000}
{
    setToolTip(QString());
    // Without tracking, move events arrive only while a button is held, and hovering would show no
    // tips.
    setMouseTracking(true);
}

BarWidget::~BarWidget() = default;

void BarWidget::setData(const QList<BarDataStruct> &listData)
{
    m_listBarData = listData;
    getMaxYValue(m_listBarData);
    ajustWidth(m_listBarData);
    // A visible widget is painted before this returns, which also renews the tip rectangles for
    // the new data.
    repaint();
}

void BarWidget::setAxisData(const AxisData &xAxis, const AxisData &yAxis)
{
    // Keeps X before Y, as paintEvent() expects. The change shows at the next paint; none is
    // requested here.
    m_listAxisData = {xAxis, yAxis};
}

// The division count sets both the horizontal grid lines and the labels beside them, so the two
// stay in step.
void BarWidget::setYAxisValue(bool, double, int divisions)
{
    m_iYDivisions = divisions;
}

// Sets a floor for the top of the scale, not the value at its bottom, which stays zero. With 50
// here and a tallest bar of 30, the scale ends at 60 after rounding.
void BarWidget::setMinYAxisValue(double dValue)
{
    m_dMinYValue = dValue;
}

void BarWidget::enableTooltip(bool bEnabled)
{
    setToolTip(QString());
    m_bTooltipEnabled = bEnabled;
}

bool BarWidget::event(QEvent *pEvent)
{
    // The tips follow the mouse from mouseMoveEvent; the standard one would cover them.
    if (pEvent->type() == QEvent::ToolTip) {
        pEvent->ignore();
        // Returning true ends the handling here, so the base class never sees the request.
        return true;
    }
    return Widget::event(pEvent);
}

// Looks the position up in the rectangles left by the last paint; the tip moves with the mouse and
// goes away between bars.
void BarWidget::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (!m_bTooltipEnabled) {
        // An ignored mouse event is passed on to the parent widget.
        pEvent->ignore();
        return;
    }
    const QString strText = getGlobalTooltipText(m_listTooltipData, pEvent->localPos());
    if (strText.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(pEvent->globalPos(), strText, this);
}

void BarWidget::paintEvent(QPaintEvent *pEvent)
{
    // The base class paints before the painter below is opened, since a widget can have only one
    // active painter at a time.
    Widget::paintEvent(pEvent);
    QPainter painter(this);

    // drawBar() appends to this list, so without clearing it here it would grow with every paint
    // and keep outdated rectangles.
    m_listTooltipData.clear();
    // Worked out again for each paint, so that a floor set since the last setData() counts.
    getMaxYValue(m_listBarData);

    QRectF xStrip, yStrip, plot;
    caculateDrawBoards(QRectF(rect()), m_listAxisData, xStrip, yStrip, plot);

    const AxisData &xAxis = m_listAxisData.at(0);
    const AxisData &yAxis = m_listAxisData.at(1);
    // The grids come first so that the bars cover them, and the axis lines come last so that they
    // lie on top of the bar edges.
    drawXGrid(plot, xAxis, m_listBarData, &painter);
    drawYGrid(plot, yAxis, m_iYDivisions, &painter);
    drawBar(m_listBarData, plot, &painter);
    drawXAxis(xStrip, xAxis, m_listBarData, &painter);
    drawYAxis(yStrip, yAxis, m_dMaxYValue, &painter);
}

void BarWidget::drawText(const QString &, const QColor &, double, double, const QRectF &, QPainter *) {}

void BarWidget::drawBar(const BarDataStruct &bar, double dOffset, const QRectF &plot, QPainter *pPainter)
{
    const double dTotal = total(bar);
    // Also refuses a NaN total and a zero maximum.
    if (bar.values.isEmpty() || !(dTotal != 0) || !(m_dMaxYValue != 0))
        return;

    // With a maximum of 60 and a plot 300 high, the values 30 and 20 make a bar 250 high, in
    // segments of 150 and 100.
    const double dHeight = dTotal / m_dMaxYValue * plot.height();
    const double dLeft = plot.left() + dOffset + bar.gapBefore;
    // Pixel y grows downwards, so the stack starts at the plot's bottom edge and each segment
    // moves this upwards.
    double dBottom = plot.bottom();

    pPainter->save();
    pPainter->setPen(Qt::NoPen);
    pPainter->setRenderHints(kSmooth);
    for (const auto &item : bar.values) {
        const double dSegment = item.value / dTotal * dHeight;
        const QRectF segment(dLeft, dBottom - dSegment, bar.width, dSegment);
        pPainter->fillRect(segment, item.color);
        // Each segment carries the total of its whole bar, so the tip reads the same anywhere on
        // the bar.
        m_listTooltipData.append({segment, dTotal, bar.name});
        dBottom -= dSegment;
    }
    pPainter->restore();
}

void BarWidget::drawBar(const QList<BarDataStruct> &listBars, const QRectF &plot, QPainter *pPainter)
{
    double dOffset = 0;
    for (const auto &bar : listBars) {
        drawBar(bar, dOffset, plot, pPainter);
        // Advances past a bar that drew nothing too, so that the later bars stay above their
        // labels.
        dOffset += slotWidth(bar);
    }
}

// Cuts the widget into a plot and two strips, leaving the corner between the strips empty. In a
// widget of 400 by 300, with X below and 30 thick and Y on the left and 120 thick, the plot is 280
// by 270 at (120, 0), the X strip starts at (120, 270) and the Y strip at (0, 0).
void BarWidget::caculateDrawBoards(const QRectF &whole, const QList<AxisData> &listAxes, QRectF &xStrip, QRectF &yStrip,
                                   QRectF &plot)
{
    const double dXt = listAxes.at(0).thickness;
    const double dYt = listAxes.at(1).thickness;
    const bool bXBelow = listAxes.at(0).position == kXBelow;
    const bool bYLeft = listAxes.at(1).position == kYLeft;

    const double dPlotLeft = bYLeft ? whole.x() + dYt : whole.x();
    const double dPlotTop = bXBelow ? whole.y() : whole.y() + dXt;
    plot = QRectF(dPlotLeft, dPlotTop, whole.width() - dYt, whole.height() - dXt);
    xStrip = QRectF(dPlotLeft, bXBelow ? whole.bottom() - dXt : whole.y(), plot.width(), dXt);
    yStrip = QRectF(bYLeft ? whole.x() : whole.right() - dYt, plot.y(), dYt, plot.height());
}

void BarWidget::drawXAxis(const QRectF &strip, const AxisData &axis, const QList<BarDataStruct> &listBars,
                          QPainter *pPainter)
{
    const bool bBelow = axis.position == kXBelow;
    const double dDirection = bBelow ? 1 : -1;
    // Labels below the plot hang from the strip's top edge, those above it stand on the bottom edge.
    const double dAnchorY = bBelow ? strip.top() : strip.bottom();
    const QPen textPen(orBlack(axis.textColor));

    pPainter->save();
    pPainter->setRenderHint(QPainter::TextAntialiasing);
    pPainter->setBrush(Qt::NoBrush);
    pPainter->setPen(orBlack(axis.lineColor));
    pPainter->drawLine(QLineF(strip.left(), dAnchorY, strip.right(), dAnchorY));

    double dCharSize = pointSize(axis.font);
    double dOffset = 0;
    for (const auto &bar : listBars) {
        // Counts code points, so that a character stored as a surrogate pair counts once.
        const int iChars = bar.name.toUcs4().size();
        // UTF-8 bytes per character serve as a width estimate: 1 for ASCII, 3 for common Chinese
        // characters. An empty name takes 1 to avoid dividing by zero.
        const double dRatio = iChars > 0 ? double(bar.name.toUtf8().size()) / iChars : 1.0;
        dCharSize = pointSize(axis.font) * dRatio;
        const bool bLong = iChars * dRatio > 10;
        const int iLines = bLong ? 2 : 1;
        const double dTextWidth = bLong ? 10 * dCharSize : iChars * dCharSize;

        pPainter->save();
        // Moves the origin to the middle of the bar, so that the label turns about a point on the
        // bar's centre line. The inner save and restore undo this before the next label.
        pPainter->translate(strip.x() + dOffset + bar.gapBefore + bar.width * 0.5,
                            dAnchorY + 1.5 * dCharSize * dDirection);
        pPainter->rotate(bar.labelAngle);
        pPainter->setFont(axis.font);
        pPainter->setPen(textPen);
        QPainterPath path;
        path.addText(QPointF(-dTextWidth * 0.5 - 40, 2 - iLines * dCharSize + 13), axis.font, bar.name);
        // With no brush set, the path is stroked only, so the letters appear as outlines.
        pPainter->drawPath(path);
        pPainter->restore();
        dOffset += slotWidth(bar);
    }

    const double dTitleWidth = axis.title.size() * dCharSize;
    pPainter->translate(strip.x() + strip.width() * 0.5, strip.y() + strip.height() - dCharSize * 0.5 * dDirection);
    pPainter->setFont(axis.font);
    pPainter->setPen(textPen);
    pPainter->drawText(QRectF(-dTitleWidth * 0.5, -dCharSize, dTitleWidth, 2 * dCharSize), axis.title, QTextOption());
    pPainter->restore();
}

// Labels run from the maximum at the top down to zero: four divisions of 100 give 100.00, 75.00,
// 50.00, 25.00 and 00.00.
void BarWidget::drawYAxis(const QRectF &strip, const AxisData &axis, double dMax, QPainter *pPainter)
{
    const int n = m_iYDivisions;
    const double dPoint = pointSize(axis.font);
    const double dLine = 2 * dPoint;

    pPainter->save();
    pPainter->setRenderHints(kSmooth);
    pPainter->setBrush(Qt::NoBrush);
    pPainter->setFont(axis.font);
    pPainter->setPen(orBlack(axis.textColor));
    const QFontMetricsF metrics(pPainter->fontMetrics());
    for (int i = 0; i <= n; ++i) {
        QString strLabel;
        double dTop = 0;
        // Tested before the division by n below, so that zero divisions draw the maximum alone.
        if (i == 0) {
            strLabel = QString::number(dMax, 'f', 2);
            // The first and last labels are kept inside the strip, while those between are centred
            // on their grid lines.
            dTop = strip.y();
        } else if (i == n) {
            strLabel = "00.00";
            dTop = strip.bottom() - dLine;
        } else {
            strLabel = QString::number((n - i) * dMax / n, 'f', 2);
            dTop = strip.y() + i * strip.height() / n - dPoint;
        }
        // The text box ends at the strip's right edge and is as wide as its text plus a small
        // margin, which lines the labels up on the right.
        const double dWidth = metrics.horizontalAdvance(strLabel) + 4;
        pPainter->drawText(QRectF(strip.right() - dWidth, dTop, dWidth, dLine), strLabel, QTextOption());
    }

    const bool bLeft = axis.position == kYLeft;
    const double dLineX = bLeft ? strip.right() : strip.x();
    pPainter->setPen(orBlack(axis.lineColor));
    pPainter->drawLine(QLineF(dLineX, strip.top(), dLineX, strip.bottom()));

    const double dTitleWidth = axis.title.size() * dPoint;
    pPainter->translate(strip.x() + 1.5 * dPoint * (bLeft ? 1 : -1), strip.y() + strip.height() * 0.5);
    // Turned by 270 degrees, the title reads from bottom to top.
    pPainter->rotate(270);
    pPainter->setPen(orBlack(axis.titleColor));
    pPainter->drawText(QRectF(-dTitleWidth * 0.5, -dPoint, dTitleWidth, 2 * dPoint), axis.title, QTextOption());
    pPainter->restore();
}

// Draws a line at the right end of each slot. Slots of 40 and 60 in a plot 250 wide give lines at
// 40 and 100, then empty slots of 50 with lines at 150 and 200.
void BarWidget::drawXGrid(const QRectF &plot, const AxisData &axis, const QList<BarDataStruct> &listBars,
                          QPainter *pPainter)
{
    pPainter->save();
    pPainter->setRenderHints(kSmooth);
    pPainter->setPen(gridPen(axis));
    pPainter->setBrush(Qt::NoBrush);

    double dCumulative = 0;
    for (const auto &bar : listBars) {
        dCumulative += slotWidth(bar);
        const double dX = plot.left() + dCumulative;
        pPainter->drawLine(QLineF(dX, plot.top(), dX, plot.bottom()));
    }
    // Empty slots of the average width fill the rest of the plot.
    if (!listBars.isEmpty() && dCumulative >= 1 && dCumulative <= plot.width()) {
        const double dAverage = dCumulative / listBars.size();
        for (double dX = plot.left() + dCumulative + dAverage; dX < plot.right(); dX += dAverage)
            pPainter->drawLine(QLineF(dX, plot.top(), dX, plot.bottom()));
    }
    pPainter->restore();
}

void BarWidget::drawYGrid(const QRectF &plot, const AxisData &axis, int divisions, QPainter *pPainter)
{
    if (divisions <= 0)
        return;
    pPainter->save();
    pPainter->setRenderHints(kSmooth);
    pPainter->setPen(gridPen(axis));
    pPainter->setBrush(Qt::NoBrush);
    const double dStep = plot.height() / divisions;
    // Starts at the top edge and leaves out the bottom one; the lines fall at the same heights as
    // the labels of drawYAxis().
    for (int i = 0; i < divisions; ++i) {
        const double dY = plot.top() + i * dStep;
        pPainter->drawLine(QLineF(plot.left(), dY, plot.right(), dY));
    }
    pPainter->restore();
}

void BarWidget::ajustWidth(const QList<BarDataStruct> &) {}

// Finds the top of the scale: the largest bar total or the floor, raised to the next multiple of a
// step that depends on its digits. 95 gives 100, 1234 gives 1300, and 100 gives 110, since an
// exact multiple also moves up.
void BarWidget::getMaxYValue(const QList<BarDataStruct> &listBars)
{
    // Without bars and with a floor of 0 the result is 10, so the scale never collapses to
    // nothing.
    double dMax = -1;
    for (const auto &bar : listBars)
        dMax = std::max(dMax, total(bar));
    dMax = std::max(dMax, m_dMinYValue);
    // Stored before the early return, which leaves it unrounded.
    m_dMaxYValue = dMax;

    // Beyond int's reach, and from a million on, the maximum is used as it is.
    if (!(dMax < kUnroundedFrom))
        return;
    const int iValue = int(dMax);
    const int iStep = m_listRoundSteps.at(decimalDigits(iValue) - 1);
    m_dMaxYValue = iStep * (iValue / iStep + 1);
}

// The first rectangle that contains the point wins, in drawing order. An empty result means no bar
// is there, and the caller hides the tip.
QString BarWidget::getGlobalTooltipText(const QList<TooltipData> &listTips, const QPointF &point)
{
    for (const auto &tip : listTips) {
        if (tip.rect.adjusted(-kTipSlack, -kTipSlack, kTipSlack, kTipSlack).contains(point))
            return QString::number(tip.value, 'f', 2) + "\n" + tip.name;
    }
    return QString();
}

} // namespace vorel
