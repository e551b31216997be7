/*
 * Paints the real chart layers through a panel and compares what they draw as text. PaintRecorder
 * is the paint device: it keeps one line for each drawing operation, with kind, place, size and
 * colour, so the tests compare lists of strings in drawing order. Scene fixes the scale to one
 * pixel per minute, which lets expected positions be worked out in the head. The axis labels
 * depend on the process's time zone, so a test that changes it must do so before it makes a local
 * time.
 */
#include "PaintRecorder.h"

#include "Charts/Engine/AxisPanel.h"
#include "Charts/Engine/ChartStyleOption.h"
#include "Charts/Layers/AxisSeries.h"
#include "Charts/Layers/BackGroundSeries.h"
#include "Charts/Layers/GrooveSeries.h"
#include "Charts/Layers/LineSeries.h"
#include "Charts/Layers/MouseTextSeries.h"
#include "Charts/Layers/RectSeries.h"

#include "Support/TestMain.h"
#include <vorel/Common/TextHelpers.h>

#include <QDateTime>
#include <QPainter>

namespace {

// An unusual colour, whose name in a recorded fill shows that the tick used the option's scale
// line colour.
const QColor kScaleLine(0x12, 0x34, 0x56);

// A panel over a plot at x 0 with one pixel per minute of the window, and a value axis that counts pixels.
struct Scene
{
    // The window of iMinutes * 60 seconds lies over iMinutes pixels, so 120 s is 2 px. The view is
    // 30 px wider and 20 px higher than the plot, which tells a fill of the view from one of the
    // plot.
    Scene(const QDateTime &dtBegin, int iMinutes, int iPlotHeight = 100)
    {
        const qint64 iBegin = dtBegin.toSecsSinceEpoch();
        panel.m_axisX.SetRange(iBegin, iBegin + iMinutes * 60);
        panel.SetPlotRect(0, 0, iMinutes, iPlotHeight);
        panel.SetViewRect(QRect(0, 0, iMinutes + 30, iPlotHeight + 20));
        // Unreversed, without automatic scaling and ranging over its own height, the axis maps a
        // value to the pixel of the same number: a point at 34 lies 34 px from the top.
        panel.m_axisY.SetReversed(false);
        panel.m_axisY.m_bAutoScale = false;
        panel.m_axisY.SetRange(0, iPlotHeight);
        option.m_colorScaleLine = kScaleLine;
    }

    // The panel becomes the owner; the returned pointer, with its full type, is for setting the
    // layer up and ends with the scene.
    template <typename Series>
    Series *add(Series *pSeries)
    {
        panel.AddSeries(pSeries);
        return pSeries;
    }

    // Each call is a fresh pass, since the recorder is emptied first. With strKind it returns only
    // the lines that start with that word, such as "text" or "fill".
    QStringList paint(const QString &strKind = QString())
    {
        recorder.clear();
        QPainter painter(&recorder);
        panel.Paint(&painter, &option);
        painter.end();
        return strKind.isEmpty() ? recorder.lines() : recorder.linesStartingWith(strKind);
    }

    // A text line reads like text '10:02:00' 2, so the part between the quotes is the label.
    QStringList labels()
    {
        QStringList listTexts;
        for (const QString &strLine : paint("text"))
            listTexts << strLine.section('\'', 1, 1);
        return listTexts;
    }

    vorel::AxisPanel panel;
    vorel::ChartStyleOption option;
    // Wide enough for the longest scene, a whole day of 1440 px plus the 30 px of the view.
    support::PaintRecorder recorder{QSize(2000, 200)};
};

// Reads the string in the zone set at that moment, so support::setTimeZone has to come first.
QDateTime local(const QString &strTime)
{
    return QDateTime::fromString(strTime, QStringLiteral("yyyy-MM-dd hh:mm"));
}

} // namespace

class ChartLayersTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void labelsAxisAroundClockChanges_data();
    void labelsAxisAroundClockChanges();
    void drawsTicksAtTheirPixels();
    void drawsNoAxisWhereItCannot_data();
    void drawsNoAxisWhereItCannot();
    void drawsMarkersInsideTheWindowOnly();
    void namesOnlyRowsThatHaveBoth_data();
    void namesOnlyRowsThatHaveBoth();
    void coversTheViewOnlyWhenOpaque_data();
    void coversTheViewOnlyWhenOpaque();
    void stretchesTheGrooveOverTheWindow();
    void drawsEveryLayerAtSizeZero();
};

// Qt Test calls this after each data row, even a failed one, so a row's zone does not leak into
// the next.
void ChartLayersTest::cleanup()
{
    support::setTimeZone("UTC");
}

void ChartLayersTest::labelsAxisAroundClockChanges_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("step");
    // Ticks align with the offset of the moment of drawing, so a zone with daylight saving has two answers.
    QTest::addColumn<QString>("inWinter");
    QTest::addColumn<QString>("inSummer");

    // The window runs from 23:00 to 07:00 UTC. With the winter offset of 3600 s, ticks fall on odd
    // UTC hours: 23:00 is labelled 00:00 and 01:00 is already 03:00, as the clock has jumped. With
    // the summer offset they fall on even hours, starting at 01:00. So the drawing moment's offset
    // places the ticks, and each tick's own offset gives its label.
    QTest::newRow("Berlin springs forward")
        << QByteArray("Europe/Berlin") << "2024-03-31 00:00" << 8 << 7200 << "00:00 03:00 05:00 07:00 09:00"
        << "01:00 04:00 06:00 08:00";
    // Between the winter labels 01:00 and 02:00 lie two real hours, because the hour from 02:00 on
    // runs twice.
    QTest::newRow("Berlin falls back") << QByteArray("Europe/Berlin") << "2024-10-27 00:00" << 8 << 7200
                                       << "01:00 02:00 04:00 06:00"
                                       << "00:00 02:00 03:00 05:00 07:00";
    // Seconds in 2040 no longer fit a signed 32-bit int.
    QTest::newRow("Berlin in June 2040") << QByteArray("Europe/Berlin") << "2040-06-15 00:00" << 6 << 7200
                                         << "01:00 03:00 05:00"
                                         << "00:00 02:00 04:00 06:00";
    // The window starts between two ticks, so the first label is the next half hour. The zone has
    // no daylight saving, hence equal columns.
    QTest::newRow("half-hour zone") << QByteArray("Asia/Kolkata") << "2024-06-03 00:20" << 3 << 1800
                                    << "00:30 01:00 01:30 02:00 02:30 03:00"
                                    << "00:30 01:00 01:30 02:00 02:30 03:00";
    // The start is -18000 s. The first tick has to round up to -14400, which is 20:00, also below
    // zero.
    QTest::newRow("before 1970") << QByteArray("UTC") << "1969-12-31 19:00" << 7 << 7200 << "20:00 22:00 00:00 02:00"
                                 << "20:00 22:00 00:00 02:00";
}

void ChartLayersTest::labelsAxisAroundClockChanges()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, begin);
    QFETCH(int, hours);
    QFETCH(int, step);
    QFETCH(QString, inWinter);
    QFETCH(QString, inSummer);

    support::setTimeZone(zone.constData());
    Scene scene(local(begin), hours * 60);
    QVERIFY(scene.panel.m_axisX.m_dMin == local(begin).toSecsSinceEpoch());
    // The build-time offset is deliberately a wrong one: only the offset of the drawing counts.
    auto *pAxis = scene.add(new vorel::AxisSeries(-12345));
    pAxis->SetStep(step);

    // The offset at run time picks the expected answer, so the test passes in any season.
    const bool bSummer = zone == "Europe/Berlin" && vorel::GetUtcOffsetSeconds() == 7200;
    QCOMPARE(scene.labels().join(' '), bSummer ? inSummer : inWinter);
    // Compact mode must not change which labels appear.
    pAxis->SetCompact(true);
    QCOMPARE(scene.labels().join(' '), bSummer ? inSummer : inWinter);
}

// A step of 7200 s is 120 px, which gives 13 ticks over the day, both ends included.
void ChartLayersTest::drawsTicksAtTheirPixels()
{
    Scene scene(local("2020-03-13 06:00"), 24 * 60);
    auto *pAxis = scene.add(new vorel::AxisSeries(0));
    pAxis->SetStep(7200);
    // Ticks 0, 4, 8 and 12 carry a label, eight hours apart, and have the larger 2x7 mark.
    pAxis->m_iLabelEvery = 4;

    QStringList listExpected;
    for (int n = 0; n <= 12; ++n) {
        // The tick on the window's minimum moves right, the one on its maximum left, to stay visible.
        const int x = n == 0 ? 1 : n == 12 ? 24 * 60 - 1 : n * 120;
        const QString strSize = n % 4 == 0 ? QStringLiteral("2x7") : QStringLiteral("1x5");
        // The mark starts one pixel left of x. The first one thus begins at 0, and the last at
        // 1438, so that its two columns end on the plot's last one.
        listExpected << QStringLiteral("fill %1,42 %2 %3").arg(x - 1).arg(strSize, kScaleLine.name());
    }
    QCOMPARE(scene.paint("fill"), listExpected);
    QCOMPARE(scene.labels(), QStringList({"06:00", "14:00", "22:00", "06:00"}));
}

void ChartLayersTest::drawsNoAxisWhereItCannot_data()
{
    QTest::addColumn<int>("plotWidth");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("drawn");

    const double dDay = 1718000000;
    // 70 px is the narrowest plot that still gets an axis; the next row is one pixel below that
    // limit.
    QTest::newRow("plot 70 px wide") << 70 << 7200 << dDay << dDay + 86400 << true;
    QTest::newRow("plot 69 px wide") << 69 << 7200 << dDay << dDay + 86400 << false;
    QTest::newRow("zero-size plot") << 0 << 7200 << dDay << dDay + 86400 << false;
    QTest::newRow("no step") << 600 << -1 << dDay << dDay + 86400 << false;
    QTest::newRow("zero step") << 600 << 0 << dDay << dDay + 86400 << false;
    QTest::newRow("reversed window") << 600 << 7200 << dDay + 86400 << dDay << false;
    // Minimum and maximum are both 0, a multiple of the step, so one tick remains to be drawn.
    QTest::newRow("empty window on a tick") << 600 << 7200 << 0.0 << 0.0 << true;
    // This would take a billion ticks, so the axis gives up instead of looping through them.
    QTest::newRow("a second step over years") << 600 << 1 << 0.0 << 1e9 << false;
    // Bounds this large do not fit a 64-bit integer, so they must be turned down before tick times
    // are computed.
    QTest::newRow("huge bounds") << 600 << 7200 << -1e300 << 1e300 << false;
}

void ChartLayersTest::drawsNoAxisWhereItCannot()
{
    QFETCH(int, plotWidth);
    QFETCH(int, step);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, drawn);

    Scene scene(QDateTime::fromSecsSinceEpoch(0), 60);
    scene.panel.SetPlotRect(0, 0, plotWidth, 0);
    scene.panel.m_axisX.SetRange(min, max);
    scene.add(new vorel::AxisSeries(0))->SetStep(step);
    // Any recorded line counts as drawn; where an axis cannot be drawn, the recording has to be
    // entirely empty.
    QCOMPARE(!scene.paint().isEmpty(), drawn);
}

// The three layers are checked in the order they were added, which is the order they draw in. The
// window is 36000 s long, so the last line's 36001 lies just past its end.
void ChartLayersTest::drawsMarkersInsideTheWindowOnly()
{
    const QDateTime dtBegin = local("2024-06-03 10:00");
    const double dBegin = dtBegin.toSecsSinceEpoch();
    Scene scene(dtBegin, 600);
    auto *pText = scene.add(new vorel::MouseTextSeries);
    auto *pLines = scene.add(new vorel::LineSeries);
    auto *pBand = scene.add(new vorel::RectSeries);
    scene.option.m_colorTopBackground = Qt::red;

    // Play lines: hidden, on the window's minimum, inside, one second past the maximum.
    for (double x : {-1.0, dBegin, dBegin + 3000, dBegin + 36001})
        pLines->AddPoint(x, 10);
    // 120 s is 2 px, the position at the end of the recorded text line. The play line at 3000 s
    // appears at 50 in the same way.
    pText->SetText(dBegin + 120, "10:02:00");
    QCOMPARE(scene.paint(),
             QStringList({"text '10:02:00' 2", "path 0,10-0,58", "path 50,10-50,58", "fill 0,0 630x28 #ff0000"}));

    // One second before the window the text disappears as a whole; it is not moved to the edge.
    pText->SetText(dBegin - 1, "09:59:59");
    // Index 2 is the line at 50 px. The one on the minimum stays visible.
    pLines->HidePoint(2);
    pBand->SetBandHeight(10);
    QCOMPARE(scene.paint(), QStringList({"path 0,10-0,58", "fill 0,0 630x10 #ff0000"}));
    // The layer has four points. After this call the last paint records no path, not even the line
    // on the minimum, so an index past the end hides all lines and is not simply ignored.
    pLines->HidePoint(99);
    pText->SetText(dBegin, "10:00:00");
    pText->Clear();
    // An emptied text is a single blank, not an empty string.
    QCOMPARE(pText->m_strText, " ");
    QCOMPARE(scene.paint("path"), QStringList());
}

void ChartLayersTest::namesOnlyRowsThatHaveBoth_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("more names than rows")
        << QStringList({"Gate", "Lobby", "Yard"}) << 2 << QStringList({"Gate", "Lobby"});
    QTest::newRow("more rows than names") << QStringList({"Gate", "Lobby"}) << 3 << QStringList({"Gate", "Lobby"});
    QTest::newRow("no names") << QStringList() << 3 << QStringList();
}

void ChartLayersTest::namesOnlyRowsThatHaveBoth()
{
    QFETCH(QStringList, names);
    QFETCH(int, rows);
    QFETCH(QStringList, expected);

    Scene scene(local("2024-06-03 10:00"), 200);
    auto *pBack = scene.add(new vorel::BackGroundSeries);
    pBack->SetNames(names);
    // Each point is one row, 24 px below the one before. A name needs a row and a row needs a name
    // to be written: three names on two rows give two texts.
    for (int i = 0; i < rows; ++i)
        pBack->AddPoint(0, 34 + 24 * i);

    QStringList listNames;
    for (const QString &strLine : scene.paint("text"))
        listNames << strLine.section('\'', 1, 1);
    QCOMPARE(listNames, expected);
    // Both fills are drawn even with invalid colours, which paint black.
    QCOMPARE(scene.paint("fill"), QStringList({"fill 0,0 230x120 #000000", "fill 13,0 204x100 #000000"}));
}

void ChartLayersTest::coversTheViewOnlyWhenOpaque_data()
{
    QTest::addColumn<QColor>("view");
    QTest::addColumn<QColor>("band");
    QTest::addColumn<bool>("covers");

    QTest::newRow("unset colours paint black") << QColor() << QColor() << true;
    // A translucent band on top of an opaque view still leaves opaque pixels, so the view's colour
    // decides.
    QTest::newRow("opaque view, translucent band") << QColor(10, 20, 30) << QColor(200, 0, 0, 60) << true;
    // An alpha of 254, one short of opaque, is enough to lose the claim.
    QTest::newRow("translucent view") << QColor(10, 20, 30, 254) << QColor(200, 0, 0) << false;
    QTest::newRow("transparent view") << QColor(Qt::transparent) << QColor() << false;
}

void ChartLayersTest::coversTheViewOnlyWhenOpaque()
{
    QFETCH(QColor, view);
    QFETCH(QColor, band);
    QFETCH(bool, covers);

    Scene scene(local("2024-06-03 10:00"), 200);
    auto *pBack = new vorel::BackGroundSeries;
    QVERIFY(!pBack->CoversViewOpaquely(scene.option)); // unbound, it draws nothing
    scene.add(pBack);
    scene.option.m_colorLeftChartBackground = view;
    scene.option.m_colorRightChartBackground = band;
    QCOMPARE(pBack->CoversViewOpaquely(scene.option), covers);

    // A claim to cover must hold for every pixel of the view.
    QImage image(scene.panel.GetViewRect().size(), QImage::Format_ARGB32_Premultiplied);
    // Starting from transparent, a pixel that the layer misses or fills only partly keeps an alpha
    // below 255.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.panel.Paint(&painter, &scene.option);
    painter.end();
    bool bAllOpaque = true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            bAllOpaque &= qAlpha(image.pixel(x, y)) == 255;
    // Checked both ways: a claim must hold for all pixels, and a refusal must have at least one
    // pixel that is not opaque.
    QCOMPARE(bAllOpaque, covers);
}

void ChartLayersTest::stretchesTheGrooveOverTheWindow()
{
    Scene scene(local("2024-06-03 10:00"), 480);
    auto *pGroove = scene.add(new vorel::GrooveSeries);
    // The groove has no type of its own, just the default -1.
    QCOMPARE(pGroove->GetType(), -1);
    pGroove->AddPoint(0, 30.7);
    // Without a pixmap in the option there is nothing to stretch, so nothing is recorded.
    QCOMPARE(scene.paint(), QStringList());

    QPixmap pixGroove(10, 11);
    pixGroove.fill(Qt::gray);
    scene.option.m_pixGroove = pixGroove;
    const QStringList listPieces = scene.paint();
    // The target runs from minPx to maxPx, from the truncated top 11 pixels down: corners are 2 x 3.
    QVERIFY2(listPieces.contains("pixmap 0,30 2x3"), qPrintable(listPieces.join('\n')));
    // The target is 11 px high from row 30, so its lower corner starts at 30 + 11 - 3 = 38. Two
    // columns from 479 on are 479 and 480, which shows that the pixel of the maximum, 480, is
    // included.
    QVERIFY2(listPieces.contains("pixmap 479,38 2x3"), qPrintable(listPieces.join('\n')));
}

// The layers get real data, so each has something to draw, but the scale has no length to divide
// by. Finishing the paint is most of the test.
void ChartLayersTest::drawsEveryLayerAtSizeZero()
{
    // A view that was never laid out: null plot and view rectangles, an axis without length.
    vorel::AxisPanel panel;
    panel.m_axisX.SetRange(1718000000, 1718086400);
    auto *pAxis = new vorel::AxisSeries(0);
    pAxis->SetStep(60);
    auto *pText = new vorel::MouseTextSeries;
    pText->SetText(1718000060, "00:01:00");
    auto *pLines = new vorel::LineSeries;
    pLines->AddPoint(1718000060, 0);
    auto *pBack = new vorel::BackGroundSeries;
    pBack->SetNames({"Gate"});
    pBack->AddPoint(0, 34);
    auto *pGroove = new vorel::GrooveSeries;
    // Far beyond int, so the groove's row cannot be a plain conversion of the value.
    pGroove->AddPoint(0, 1e300);
    for (vorel::ChartSeries *pSeries :
         std::initializer_list<vorel::ChartSeries *>{pBack, new vorel::RectSeries, pGroove, pLines, pAxis, pText})
        panel.AddSeries(pSeries);

    vorel::ChartStyleOption option;
    QPixmap pixGroove(10, 11);
    pixGroove.fill(Qt::gray);
    option.m_pixGroove = pixGroove;
    // A real image instead of the recorder, so the calls pass through Qt's own raster painting.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    panel.Paint(&painter, &option);
    // On an axis without length a value maps to the start, here 0.
    QCOMPARE(pLines->XPixel(0), 0);
}

HALVEX_TEST_MAIN(ChartLayersTest)
#include "ChartLayersTest.moc"
