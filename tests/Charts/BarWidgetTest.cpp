/*
 * Paints a stacked bar chart into pixmaps with grab() and checks it from three sides: the order
 * and arguments of its virtual drawing steps, the colours of single pixels, and its tool tip.
 * RecordingBars logs a step and then hands it to the base class, so a recorded chart is still
 * drawn in full. makeBar and makeAxis give the tests known sizes and colours, from which the
 * expected pixels follow.
 */
#include "Support/Input.h"
#include "Support/TestMain.h"

#include <vorel/Charts/BarWidget.h>

#include <QImage>
#include <QToolTip>

#include <cmath>
#include <limits>
#include <tuple>

using Bar = vorel::BarWidget::BarDataStruct;
using Axis = vorel::BarWidget::AxisData;

// Lets bars travel through QVariant, as the data column of survivesOddData needs. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Bar)

namespace {

const QColor kLow(0, 0, 255);
const QColor kHigh(0, 160, 0);

// The first value gets kLow and each later one kHigh, so a pixel tells the lowest segment from
// those above it. The gap applies on both sides: with the defaults a bar takes 10 + 20 + 10 = 40
// px of the plot's width.
Bar makeBar(QList<double> values, const QString &strName = "Main gate", double dWidth = 20, double dGap = 10)
{
    Bar bar;
    bar.name = strName;
    bar.width = dWidth;
    bar.gapBefore = dGap;
    bar.gapAfter = dGap;
    for (int i = 0; i < values.size(); ++i)
        bar.values.append({i == 0 ? kLow : kHigh, QString(), values.at(i)});
    return bar;
}

// The thickness is the strip's height for an X axis and its width for a Y axis. The magenta line
// is the colour that the line test looks for.
Axis makeAxis(double dThickness, int iPosition)
{
    Axis axis;
    axis.thickness = dThickness;
    axis.position = iPosition;
    axis.lineColor = Qt::magenta;
    axis.gridColor = Qt::white;
    axis.font.setPixelSize(10); // its point size is -1
    return axis;
}

/// Records the drawing steps, as a host subclass that replaces some of them would see them.
class RecordingBars : public vorel::BarWidget
{
public:
    // Each override appends its entry before it calls the base, so an outer step stands ahead of
    // the steps it triggers: "bars" comes before "bar@0".
    QStringList steps;
    // The scale maximum given to the last drawYAxis call; -1 means that none has run yet.
    double dLastMax = -1;
    // The X axis comes first and the Y axis second, the order in which boards() passes them too.
    QList<Axis> axesSeen;

    // Opens the protected split to a test without any painting. The result lists the X strip, the
    // Y strip and the plot, in the order of the expected data.
    QList<QRectF> boards(const QRectF &whole, const Axis &x, const Axis &y)
    {
        QRectF xStrip, yStrip, plot;
        caculateDrawBoards(whole, {x, y}, xStrip, yStrip, plot);
        return {xStrip, yStrip, plot};
    }

protected:
    void caculateDrawBoards(const QRectF &whole, const QList<Axis> &listAxes, QRectF &xStrip, QRectF &yStrip,
                            QRectF &plot) override
    {
        axesSeen = listAxes;
        vorel::BarWidget::caculateDrawBoards(whole, listAxes, xStrip, yStrip, plot);
    }
    // The base's list overload calls this one for each bar, with the offset at which the bar's
    // slot starts. Both overloads are overridden, since overriding one alone would hide the
    // other's name in this class.
    void drawBar(const Bar &bar, double dOffset, const QRectF &plot, QPainter *pPainter) override
    {
        steps << "bar@" + QString::number(dOffset);
        vorel::BarWidget::drawBar(bar, dOffset, plot, pPainter);
    }
    void drawBar(const QList<Bar> &listBars, const QRectF &plot, QPainter *pPainter) override
    {
        steps << "bars";
        vorel::BarWidget::drawBar(listBars, plot, pPainter);
    }
    void drawXAxis(const QRectF &strip, const Axis &axis, const QList<Bar> &listBars, QPainter *pPainter) override
    {
        steps << "xAxis";
        vorel::BarWidget::drawXAxis(strip, axis, listBars, pPainter);
    }
    void drawYAxis(const QRectF &strip, const Axis &axis, double dMax, QPainter *pPainter) override
    {
        steps << "yAxis";
        dLastMax = dMax;
        vorel::BarWidget::drawYAxis(strip, axis, dMax, pPainter);
    }
    void drawXGrid(const QRectF &plot, const Axis &axis, const QList<Bar> &listBars, QPainter *pPainter) override
    {
        steps << "xGrid";
        vorel::BarWidget::drawXGrid(plot, axis, listBars, pPainter);
    }
    void drawYGrid(const QRectF &plot, const Axis &axis, int divisions, QPainter *pPainter) override
    {
        steps << "yGrid" + QString::number(divisions);
        vorel::BarWidget::drawYGrid(plot, axis, divisions, pPainter);
    }
};

} // namespace

class BarWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void roundsTheMaximumUp_data();
    void roundsTheMaximumUp();
    void paintsInStepsASubclassCanReplace();
    void splitsTheRectangle_data();
    void splitsTheRectangle();
    void drawsTheXAxisLineOnThePlotSide_data();
    void drawsTheXAxisLineOnThePlotSide();
    void stacksSegmentsAndTipsTheTotal();
    void tipsNothingWhenDisabled();
    void survivesOddData_data();
    void survivesOddData();
};

// The maximum goes up to the next multiple of a step, and a value already on a multiple still
// gains a whole step: 57 becomes 60, but 60 becomes 70. The step grows with the value: 570 goes up
// by 10, 5700 by 100. From a million on the value stays as it is, which also keeps 5e9 clear of
// int arithmetic. The minimum counts like a bar's total: 40 with a minimum of 100 gives 110.
void BarWidgetTest::roundsTheMaximumUp_data()
{
    QTest::addColumn<QList<double>>("totals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("expected");

    QTest::newRow("57 and 30") << QList<double>{57, 30} << 2.0 << 60.0;
    QTest::newRow("exactly 60") << QList<double>{60} << 2.0 << 70.0;
    QTest::newRow("no bars") << QList<double>{} << 2.0 << 10.0;
    QTest::newRow("all zero") << QList<double>{0, 0} << 2.0 << 10.0;
    QTest::newRow("below the minimum") << QList<double>{40} << 100.0 << 110.0;
    QTest::newRow("570") << QList<double>{570} << 2.0 << 580.0;
    QTest::newRow("5700") << QList<double>{5700} << 2.0 << 5800.0;
    QTest::newRow("999999") << QList<double>{999999} << 2.0 << 1000000.0;
    QTest::newRow("a million") << QList<double>{1e6} << 2.0 << 1e6;
    QTest::newRow("beyond int") << QList<double>{5e9} << 2.0 << 5e9;
}

void BarWidgetTest::roundsTheMaximumUp()
{
    QFETCH(QList<double>, totals);
    QFETCH(double, minimum);
    QFETCH(double, expected);

    RecordingBars bars;
    bars.resize(300, 200);
    bars.setMinYAxisValue(minimum);
    QList<Bar> list;
    for (double dTotal : totals)
        list << makeBar({dTotal});
    bars.setData(list);
    // Forces a paint at once; dLastMax is set during that paint.
    bars.grab();
    QCOMPARE(bars.dLastMax, expected);
}

void BarWidgetTest::paintsInStepsASubclassCanReplace()
{
    RecordingBars bars;
    bars.resize(300, 200);
    bars.setData({makeBar({1}), makeBar({2, 3}, "Loading dock", 30, 5)});
    // With true as the first argument the 500 does not become the maximum: the taller bar totals 2
    // + 3 = 5, which rounds up to 10. The 4 returns as the divisions in "yGrid4". The second bar
    // starts at 40, the full slot of the first.
    bars.setYAxisValue(true, 500, 4);
    bars.steps.clear();
    bars.grab();
    QCOMPARE(bars.steps.join(' '), "xGrid yGrid4 bars bar@0 bar@40 xAxis yAxis");
    QCOMPARE(bars.dLastMax, 10.0);

    // The axes a host gets before it sets its own.
    QCOMPARE(bars.axesSeen.size(), 2);
    // The two axes differ in thickness and position alone. Their text and title colours stay
    // invalid, which means unset and not black.
    for (const auto &[axis, dThickness, iPosition] :
         {std::tuple{bars.axesSeen.at(0), 30.0, 3}, std::tuple{bars.axesSeen.at(1), 120.0, 0}}) {
        QCOMPARE(axis.thickness, dThickness);
        QCOMPARE(axis.position, iPosition);
        QCOMPARE(axis.lineColor, QColor(Qt::black));
        QCOMPARE(axis.gridColor, QColor(Qt::red));
        QVERIFY(!axis.textColor.isValid() && !axis.titleColor.isValid());
        QCOMPARE(axis.font.family(), "SimSun");
        QCOMPARE(axis.font.pointSize(), 12);
        QCOMPARE(axis.title, "testTitle");
    }
}

// The strips take their thickness from the whole and the plot gets the rest: 400 - 120 = 280 wide
// and 300 - 30 = 270 high. Each strip runs along the plot only, so the corner where they would
// meet belongs to neither. With the axes below and left, the plot starts at x 5 + 120 = 125 and
// the X strip at y 5 + 270 = 275.
void BarWidgetTest::splitsTheRectangle_data()
{
    QTest::addColumn<int>("xPosition");
    QTest::addColumn<int>("yPosition");
    QTest::addColumn<QList<QRectF>>("expected"); // X strip, Y strip, plot

    // The whole rectangle is (5, 5, 400, 300), the X strip 30 high and the Y strip 120 wide.
    QTest::newRow("below, left") << 3 << 0 << QList<QRectF>{{125, 275, 280, 30}, {5, 5, 120, 270}, {125, 5, 280, 270}};
    QTest::newRow("below, right") << 3 << 1 << QList<QRectF>{{5, 275, 280, 30}, {285, 5, 120, 270}, {5, 5, 280, 270}};
    QTest::newRow("above, left") << 0 << 0 << QList<QRectF>{{125, 5, 280, 30}, {5, 35, 120, 270}, {125, 35, 280, 270}};
    // Positions 2 and 7 show that other codes have a side as well: 2 puts the X axis above, like
    // 0, and 7 puts the Y axis right, like 1.
    QTest::newRow("above, right") << 2 << 7 << QList<QRectF>{{5, 5, 280, 30}, {285, 35, 120, 270}, {5, 35, 280, 270}};
}

void BarWidgetTest::splitsTheRectangle()
{
    QFETCH(int, xPosition);
    QFETCH(int, yPosition);
    QFETCH(QList<QRectF>, expected);

    RecordingBars bars;
    QCOMPARE(bars.boards({5, 5, 400, 300}, makeAxis(30, xPosition), makeAxis(120, yPosition)), expected);
}

// The widget is 200 px high and the strip 30. Below the plot the line lies on the strip's first
// row, 200 - 30 = 170; above it, on row 30, right after the strip's rows 0 to 29.
void BarWidgetTest::drawsTheXAxisLineOnThePlotSide_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("lineRow");

    QTest::newRow("below the plot") << 3 << 170;
    QTest::newRow("above the plot") << 0 << 30;
}

void BarWidgetTest::drawsTheXAxisLineOnThePlotSide()
{
    QFETCH(int, position);
    QFETCH(int, lineRow);

    vorel::BarWidget bars;
    bars.resize(300, 200);
    // The Y strip covers columns 0 to 99, so the probes at 150 and 250 lie beside it. Its white
    // line cannot be taken for the magenta one.
    Axis y = makeAxis(100, 0);
    y.lineColor = Qt::white;
    bars.setAxisData(makeAxis(30, position), y);
    const QImage image = bars.grab().toImage();
    for (int iX : {150, 250})
        QCOMPARE(image.pixelColor(iX, lineRow), QColor(Qt::magenta));
    // Two rows further on the colour must be gone; a strip filled with magenta would pass the
    // checks above.
    QVERIFY(image.pixelColor(150, lineRow + 2) != QColor(Qt::magenta));
}

void BarWidgetTest::stacksSegmentsAndTipsTheTotal()
{
    vorel::BarWidget bars;
    bars.setAxisData(makeAxis(30, 3), makeAxis(120, 0));
    bars.resize(320, 230); // the plot is (120, 0, 200, 200)
    bars.setData({makeBar({3, 1}, "4.00\n<b>x</b>"), makeBar({0, 0}, "Empty")});
    bars.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bars));

    // Maximum 10: the bar is 80 px high, 60 of them in the first colour; its slot starts 10 px in.
    const QImage image = bars.grab().toImage();
    // The bar's bottom is at row 200. The first segment fills rows 140 to 199 and the second, 20
    // px high, rows 120 to 139; the probes keep a row away from the inner edges. Column 140 is the
    // middle of the bar's columns 130 to 149, and 125 lies in the gap before it.
    QCOMPARE(image.pixelColor(140, 199), kLow);
    QCOMPARE(image.pixelColor(140, 141), kLow);
    QCOMPARE(image.pixelColor(140, 138), kHigh);
    QCOMPARE(image.pixelColor(140, 121), kHigh);
    QVERIFY(image.pixelColor(140, 118) != kHigh);
    QVERIFY(image.pixelColor(125, 150) != kLow);

    support::moveMouse(&bars, {140, 130});
    QTRY_VERIFY(QToolTip::isVisible());
    // The tip is the total with two decimals, a line break and then the name. The name holds a
    // number, a break and markup of its own, which must come through unchanged.
    QCOMPARE(QToolTip::text(), "4.00\n4.00\n<b>x</b>");
    // Row 180 is in the lower segment and row 130 was in the upper one; both give the bar's total,
    // 4.00, and not the segment's value.
    support::moveMouse(&bars, {140, 180});
    QCOMPARE(QToolTip::text(), "4.00\n4.00\n<b>x</b>");

    // The second bar sums to 0: no tip where it would stand.
    support::moveMouse(&bars, {180, 199});
    // The second slot starts at 120 + 40 = 160 and its bar at 170, so column 180 is its middle.
    // QToolTip hides after a short delay, hence the retry.
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Under the default axes the plot is again (120, 0, 200, 200), and a total of 5 on a scale to 10
// fills rows 100 to 199. The point (140, 150) is therefore inside the bar, and the switch alone
// keeps the tip away.
void BarWidgetTest::tipsNothingWhenDisabled()
{
    vorel::BarWidget bars;
    bars.resize(320, 230);
    bars.setData({makeBar({5})});
    bars.enableTooltip(false);
    bars.grab();

    // Sending the event by hand keeps it readable afterwards: a move without a tip has to end up
    // ignored, though a new event starts out accepted.
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 150), bars.mapToGlobal(QPoint(140, 150)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bars, &move);
    QVERIFY(!move.isAccepted());
    QVERIFY(!QToolTip::isVisible());
}

// There is no column of expected results: a row passes when painting and a mouse move come to an
// end. The sizes include one below the 120 px and 30 px of the strips, which leaves nothing for
// the plot.
void BarWidgetTest::survivesOddData_data()
{
    QTest::addColumn<QList<Bar>>("data");
    QTest::addColumn<QSize>("size");

    const double dNan = std::numeric_limits<double>::quiet_NaN();
    const double dInf = std::numeric_limits<double>::infinity();
    QTest::newRow("empty, size 0") << QList<Bar>{} << QSize(0, 0);
    QTest::newRow("bars, size 0") << QList<Bar>{makeBar({1, 2}), makeBar({})} << QSize(0, 0);
    QTest::newRow("smaller than the strips") << QList<Bar>{makeBar({1, 2})} << QSize(50, 20);
    QTest::newRow("empty names, no segments") << QList<Bar>{makeBar({}, ""), makeBar({}, "")} << QSize(300, 200);
    QTest::newRow("negative and reversed")
        << QList<Bar>{makeBar({-5, 2}, "x", -20, -10), makeBar({3, -3})} << QSize(300, 200);
    // The sum 2e300 is still a finite double but far outside any integer type, and 4e9 is just
    // beyond a 32-bit int.
    QTest::newRow("huge") << QList<Bar>{makeBar({1e300, 1e300}), makeBar({4e9})} << QSize(300, 200);
    QTest::newRow("not a number") << QList<Bar>{makeBar({dNan}), makeBar({dInf}), makeBar({1}, "n", dNan)}
                                  << QSize(300, 200);
    QTest::newRow("wide text") << QList<Bar>{makeBar({1}, QString(40, QChar(0x4E2D)))} << QSize(300, 200);
}

void BarWidgetTest::survivesOddData()
{
    QFETCH(QList<Bar>, data);
    QFETCH(QSize, size);

    vorel::BarWidget bars;
    bars.resize(size);
    bars.setData(data);
    // The last argument is the number of divisions; 0 and then -3 are counts that a plain division
    // or loop could not work with.
    bars.setYAxisValue(false, 0, 0);
    bars.grab();
    bars.setYAxisValue(false, 0, -3);
    bars.grab();
    // Hit testing runs after the paints, on whatever geometry the odd data has left behind.
    support::moveMouse(&bars, {1, 1});
}

HALVEX_TEST_MAIN(BarWidgetTest)
#include "BarWidgetTest.moc"
