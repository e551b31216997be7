/*
 * Exercises the chart engine without a window: how an axis turns values into pixels and back, when
 * the panel asks its layers to recalculate, and who owns those layers. A panel holds two axes and
 * a list of layers; Paint() first brings the axes up to the plot's size, then goes through the
 * layers in list order. ProbeSeries stands in for real layers and writes each call, and its own
 * deletion, into a string that the tests compare.
 */
#include "Charts/Engine/AxisPanel.h"
#include "Charts/Engine/ChartSeries.h"
#include "Charts/Engine/ChartStyleOption.h"

#include "Support/TestMain.h"

#include <QImage>
#include <QPainter>

#include <limits>

namespace {

// A layer that logs what the panel asks of it into a shared string.
class ProbeSeries : public vorel::ChartSeries
{
public:
    ProbeSeries(QString &strLog, const QString &strName, int iType = -1)
        : m_strLog(strLog)
        , m_strName(strName)
        , m_iType(iType)
    {}
    // The entry shows both when the panel deletes a layer and in which order.
    ~ProbeSeries() override { m_strLog += QStringLiteral("~%1 ").arg(m_strName); }

    // Writes "Ra" for layer a, or "Ra!" if the dirty flag is off during the call. No expected log
    // contains a "!", so a flag cleared too early fails the comparison.
    void Recalculate() override
    {
        // The panel marks the layer dirty while it recalculates, as subclasses may test.
        m_strLog += QStringLiteral("R%1%2 ").arg(m_strName, IsDirty() ? QString() : QStringLiteral("!"));
    }
    void Draw(QPainter *, vorel::ChartStyleOption *) override { m_strLog += QStringLiteral("D%1 ").arg(m_strName); }
    int GetType() const override { return m_iType; }

    // Makes the layer dirty without changing its points, so a test can ask for one recalculation
    // by itself.
    void Touch() { m_bDirty = true; }

private:
    // A reference into the test, which the destructor still writes to: declare the string before
    // the panel that owns the probe.
    QString &m_strLog;
    QString m_strName;
    int m_iType;
};

} // namespace

class ChartEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void mapsValuesToPixels_data();
    void mapsValuesToPixels();
    void mapsPixelsBack();
    void recalculatesOnlyWhenNeeded();
    void ownsAndFindsLayers();
    void newRecordsHoldTheirDefaults();

private:
    // The probes draw nothing, so a tiny image is enough to give them an active painter.
    QImage m_image{4, 4, QImage::Format_ARGB32};
};

// Horizontally the pixel is 9 + floor((value - min) / (max - min) * 300 + 0.5). Halves therefore
// go up on both sides of zero: 0.5 px becomes 1, and -2.5 px becomes -2, which gives 7. Vertically
// the count runs down from the top: 49.5 of 100 lies 50.5 px down and becomes 51.
void ChartEngineTest::mapsValuesToPixels_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");

    // Plot rectangle: left 9, width 300, height 100.
    QTest::newRow("x: half a pixel rounds up") << true << 0.0 << 600.0 << 1.0 << 10;
    QTest::newRow("x: minimum at the left edge") << true << 0.0 << 600.0 << 0.0 << 9;
    QTest::newRow("x: maximum one past the right edge") << true << 0.0 << 600.0 << 600.0 << 309;
    QTest::newRow("x: -2.5 px rounds up") << true << 0.0 << 600.0 << -5.0 << 7;
    QTest::newRow("x: -2.6 px rounds down") << true << 0.0 << 600.0 << -5.2 << 6;
    QTest::newRow("x: empty range maps to the start") << true << 50.0 << 50.0 << 80.0 << 9;
    // These seconds exceed a signed 32-bit int. The window is 18000 s over 300 px, so 60 s is one
    // pixel.
    QTest::newRow("x: 2040 at one pixel a minute") << true << 2222222220.0 << 2222240220.0 << 2222222280.0 << 10;
    // Positions are cut off 2^29 px to either side of the start, well within int, so that 1e300
    // cannot overflow the conversion.
    QTest::newRow("x: far right clamps") << true << 0.0 << 600.0 << 1e300 << 9 + (1 << 29);
    QTest::newRow("x: far left clamps") << true << 0.0 << 600.0 << -1e300 << 9 - (1 << 29);
    QTest::newRow("x: NaN maps to the start") << true << 0.0 << 600.0 << std::numeric_limits<double>::quiet_NaN() << 9;
    QTest::newRow("y: maximum at the top") << false << 0.0 << 100.0 << 100.0 << 0;
    QTest::newRow("y: minimum at the bottom") << false << 0.0 << 100.0 << 0.0 << 100;
    QTest::newRow("y: 50.5 rounds up") << false << 0.0 << 100.0 << 49.5 << 51;
    QTest::newRow("y: empty range maps to 0") << false << 7.0 << 7.0 << 3.0 << 0;
}

void ChartEngineTest::mapsValuesToPixels()
{
    QFETCH(bool, horizontal);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(int, pixel);

    vorel::AxisPanel panel;
    panel.SetPlotRect(9, 55, 300, 100);
    // The top of 55 is dropped: the plot rectangle starts at y 0 whatever is passed in.
    QCOMPARE(panel.GetPlotRect(), QRect(9, 0, 300, 100));
    vorel::ChartAxis &axis = horizontal ? panel.m_axisX : panel.m_axisY;
    axis.SetRange(min, max);
    // Without painter and option nothing is drawn, but the axes take over the plot's size, which
    // ValueToPixel needs. It must come before the mapping.
    panel.Paint(nullptr, nullptr);
    QCOMPARE(axis.ValueToPixel(value), pixel);
}

void ChartEngineTest::mapsPixelsBack()
{
    vorel::AxisPanel panel;
    panel.SetPlotRect(9, 0, 300, 100);
    panel.m_axisX.SetRange(1000, 1600);
    panel.Paint(nullptr, nullptr);
    // One pixel stands for 600 / 300 = 2 units, so the way through a whole pixel loses precision;
    // the tolerance is one pixel. 1333.3 lies 166.65 px in, goes to 167 and comes back as 1334.
    for (double v : {1000.0, 1001.0, 1333.3, 1599.0, 1600.0})
        QVERIFY2(qAbs(panel.m_axisX.PixelToValue(panel.m_axisX.ValueToPixel(v)) - v) <= 2.0,
                 qPrintable(QString::number(v)));
    // The vertical axis counts down from the top whatever its flags say.
    QCOMPARE(panel.m_axisY.PixelToValue(25), 75.0);
}

// A layer recalculates when it is dirty or when the scale, meaning pixels per unit on either axis,
// has changed. A pan keeps the scale: 1000 to 1400 and 1060 to 1460 both spread 400 units over 200
// px.
void ChartEngineTest::recalculatesOnlyWhenNeeded()
{
    QString strLog;
    vorel::AxisPanel panel;
    panel.SetPlotRect(0, 0, 200, 50);
    panel.m_axisX.SetRange(1000, 1400);
    auto *pA = new ProbeSeries(strLog, "a");
    auto *pB = new ProbeSeries(strLog, "b");
    panel.AddSeries(pA);
    panel.AddSeries(pB);
    QPainter painter(&m_image);
    vorel::ChartStyleOption option;
    // Clears the log first, so each result holds a single pass.
    const auto paint = [&] {
        strLog.clear();
        panel.Paint(&painter, &option);
        return strLog.trimmed();
    };

    QCOMPARE(paint(), "Ra Da Rb Db"); // the first paint sets the scale
    QCOMPARE(paint(), "Da Db");
    panel.m_axisX.SetRange(1060, 1460); // a pan: same width
    QCOMPARE(paint(), "Da Db");
    // Just the touched layer recalculates, right before its own drawing and after the layer ahead
    // of it has been drawn.
    pB->Touch();
    QCOMPARE(paint(), "Da Rb Db");
    panel.m_axisX.SetRange(1060, 1260); // a zoom
    QCOMPARE(paint(), "Ra Da Rb Db");
    panel.SetPlotRect(0, 0, 100, 50);
    QCOMPARE(paint(), "Ra Da Rb Db");
    panel.SetPlotRect(0, 0, 100, 80); // the vertical axis counts too
    QCOMPARE(paint(), "Ra Da Rb Db");

    // A late layer draws at once, and recalculates only when it brings data.
    auto *pC = new ProbeSeries(strLog, "c");
    panel.InsertSeries(0, pC);
    QCOMPARE(paint(), "Dc Da Db");
    // Clear() takes the point away again but leaves the layer dirty, so the next paint still has
    // to recalculate it.
    pC->AddValue(3);
    pC->Clear();
    QCOMPARE(paint(), "Rc Dc Da Db");

    // Without an option the axes still follow the plot, but nothing is drawn.
    panel.SetPlotRect(0, 0, 400, 80);
    strLog.clear();
    panel.Paint(&painter, nullptr);
    QCOMPARE(strLog, QString());
    QCOMPARE(panel.m_axisX.m_iLength, 400);
    // The window is still 1060 to 1260, now over 400 px: 100 units in at 2 px each gives 200.
    QCOMPARE(pA->XToPixel(1160), 200);
}

void ChartEngineTest::ownsAndFindsLayers()
{
    QString strLog;
    {
        vorel::AxisPanel panel;
        panel.AddSeries(new ProbeSeries(strLog, "axis1", 1));
        panel.AddSeries(new ProbeSeries(strLog, "rects1", 3));
        panel.AddSeries(new ProbeSeries(strLog, "axis2", 1));
        // Indexes are clamped: 99 appends and -5 inserts at the front. The order is now back,
        // axis1, rects1, axis2, rects2.
        panel.InsertSeries(99, new ProbeSeries(strLog, "rects2", 3));
        panel.InsertSeries(-5, new ProbeSeries(strLog, "back", 0));

        QCOMPARE(panel.SeriesCount(), 5);
        QCOMPARE(panel.FindSeries(1), panel.SeriesAt(1));
        QCOMPARE(panel.FindSeries(4), nullptr);
        QCOMPARE(panel.SeriesAt(-1), nullptr);
        QCOMPARE(panel.SeriesAt(5), nullptr);
        // The list starts with one entry to show that GetTimeRectSeries appends the layers of type
        // 3 and keeps what is there.
        QList<vorel::ChartSeries *> listRects{panel.SeriesAt(0)};
        panel.GetTimeRectSeries(listRects);
        QCOMPARE(listRects, (QList<vorel::ChartSeries *>{panel.SeriesAt(0), panel.SeriesAt(2), panel.SeriesAt(4)}));

        // Every layer is bound to the panel's axes.
        panel.m_axisX.SetRange(0, 10);
        panel.SetPlotRect(0, 0, 10, 10);
        panel.Paint(nullptr, nullptr);
        QCOMPARE(panel.SeriesAt(4)->XToPixel(7), 7);
        // The vertical axis got no range here; 30 on a scale from 0 to 100 is 3 px above the
        // bottom of 10.
        QCOMPARE(panel.SeriesAt(4)->YToPixel(30), 7);

        // Indexes outside 0 to 4 delete nothing. A valid one deletes the layer at once, and the
        // later layers move up.
        panel.RemoveSeries(5);
        panel.RemoveSeries(-1);
        QCOMPARE(strLog, QString());
        panel.RemoveSeries(1);
        QCOMPARE(strLog, "~axis1 ");
        QCOMPARE(panel.FindSeries(1), panel.SeriesAt(2));
        strLog.clear();
    }
    // The panel went out of scope and deleted its remaining layers from front to back.
    QCOMPARE(strLog, "~back ~rects1 ~axis2 ~rects2 ");
}

void ChartEngineTest::newRecordsHoldTheirDefaults()
{
    const vorel::AxisPanel panel;
    QCOMPARE(panel.GetPlotRect(), QRect());
    QCOMPARE(panel.GetPlotWidth(), 0);
    // Each axis points back to the panel that contains it.
    QCOMPARE(panel.m_axisX.m_pPanel, &panel);
    QCOMPARE(panel.m_axisY.m_pPanel, &panel);
    QVERIFY(panel.m_axisY.m_bReversed && !panel.m_axisY.m_bHorizontal);
    QVERIFY(!panel.m_axisX.m_bReversed && panel.m_axisX.m_bHorizontal);

    const vorel::ChartStyleOption option;
    // qstyleoption_cast goes by these two numbers, so a style recognises the option by them.
    QCOMPARE(option.type, int(QStyleOption::SO_CustomBase) + 1);
    QCOMPARE(option.version, 1);
    QCOMPARE(option.m_dSelectRectOpacity, 0.5);
    QVERIFY(!option.m_colorMidLine.isValid() && option.m_pixTag.isNull());

    // Points and their extremes, with the setters ignoring indexes outside the points.
    QString strLog;
    ProbeSeries series(strLog, "s");
    series.AddValue(4);
    series.AddPoint(-3, 9);
    series.SetXValue(2, 100);
    series.SetPoint(-1, 100, 100);
    series.SetPoint(0, 7, -2);
    // The points end as (7, -2) and (-3, 9). Indexes 2 and -1 are outside them, so the 100 must
    // not show up in the extremes.
    QCOMPARE(series.PointCount(), 2);
    QCOMPARE(QVector<double>({series.MinX(), series.MaxX(), series.MinY(), series.MaxY()}),
             QVector<double>({-3, 7, -2, 9}));
    QCOMPARE(series.GetStep(), -1);
}

HALVEX_TEST_MAIN(ChartEngineTest)
#include "ChartEngineTest.moc"
