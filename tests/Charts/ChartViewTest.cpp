/*
 * Drives the two chart views through layout, colours, render requests, signals and deletion, and
 * judges them by pixels, positions and draw counts. Test series added to a view stand in for real
 * layers: one paints every hooked option colour at a known spot and counts its draws, the other
 * covers the view and differs between instances only in whether it says so. The tests read two
 * surfaces, the cached pixmap m_pixChart and a grab of the widget, because the background and the
 * mid line belong to the second alone. Pixel tests size and show the view first, then render, then
 * sample.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include "Charts/Engine/ChartSeries.h"
#include "Charts/Engine/ChartStyleOption.h"
#include "Charts/Views/MultiChartView.h"
#include "Charts/Views/SingleChartView.h"

#include <vorel/Controls/PushButton.h>
#include <vorel/Controls/ToolButton.h>

#include <QImage>
#include <QPainter>
#include <QPointer>

using vorel::ChartStyleOption;

namespace {

// Pairs a property name of a view with the option field that should receive its value. The name is
// used for style sheets and property(), the member pointer for reading the option inside Draw, so
// both halves of an entry must mean the same colour.
struct ColourHook
{
    const char *szProperty;
    QColor ChartStyleOption::*field;
};

const QVector<ColourHook> g_viewHooks = {
    {"m_colorAxisName", &ChartStyleOption::m_colorAxisName},
    {"m_colorAxisText", &ChartStyleOption::m_colorAxisText},
    {"m_colorAxisSmallText", &ChartStyleOption::m_colorAxisSmallText},
    {"m_colorScaleLine", &ChartStyleOption::m_colorScaleLine},
    {"m_colorMouseText", &ChartStyleOption::m_colorMouseText},
    {"m_colorTag", &ChartStyleOption::m_colorTag},
    {"m_colorMidLine", &ChartStyleOption::m_colorMidLine},
};

// Extends the shared hooks with those used for MultiChartView. Both lists are built at run time,
// so g_viewHooks has to stay above this one in the same file: definition order is initialisation
// order here.
const QVector<ColourHook> g_multiHooks =
    g_viewHooks
    + QVector<ColourHook>{
        {"m_colorTopBackground", &ChartStyleOption::m_colorTopBackground},
        {"m_colorGridLine", &ChartStyleOption::m_colorGridLine},
        {"m_colorLeftChartBackground", &ChartStyleOption::m_colorLeftChartBackground},
        {"m_colorRightChartBackground", &ChartStyleOption::m_colorRightChartBackground},
        {"m_colorSelectGridLine", &ChartStyleOption::m_colorSelectGridLine},
        {"m_colorSelectRect", &ChartStyleOption::m_colorSelectRect},
    };

constexpr int kColumnsTop = 40;
constexpr int kColumnWidth = 6;
constexpr int kBandTop = 50;

// A colour per hook that no default and no other hook has.
QColor hookColour(int i)
{
    // Hook 0 gives (20, 200, 90) and hook 12, the last of g_multiHooks, gives (140, 116, 90). Red
    // leaves the 0 to 255 range from index 24 on (20 + 240 = 260), so a much longer hook list
    // needs another formula.
    return QColor(20 + 10 * i, 200 - 7 * i, 90);
}

/// Paints each hooked colour of the option into its own column, and a band whose width the test sets, so a
/// grab shows what reached the layers and which state a render saw. Counts its draws.
class ProbeSeries : public vorel::ChartSeries
{
public:
    explicit ProbeSeries(const QVector<ColourHook> &hooks)
        : m_hooks(hooks)
    {}

    void Recalculate() override {}

    void Draw(QPainter *pPainter, ChartStyleOption *pOption) override
    {
        ++iDraws;
        // A copy, so a test can still inspect the option after Draw has returned, and can tell a
        // value set later on the view from one that a render has seen.
        last = *pOption;
        // Hook i fills x from 6 * (i + 1) to 5 pixels further, y 40 to 43. Hook 0 covers x 6 to 11
        // and hook 12 covers x 78 to 83, so neighbours touch but never overlap, and a sample 2
        // pixels into a column avoids its edges.
        for (int i = 0; i < m_hooks.size(); ++i)
            pPainter->fillRect(QRect(kColumnWidth * (i + 1), kColumnsTop, kColumnWidth, 4), pOption->*m_hooks[i].field);
        if (iBandWidth > 0)
            pPainter->fillRect(QRect(0, kBandTop, iBandWidth, 4), Qt::green);
    }

    int iDraws = 0;
    // Read when Draw runs, not when a render is requested, so the painted width tells which value
    // was current at the render. Zero paints no band.
    int iBandWidth = 0;
    ChartStyleOption last;

private:
    QVector<ColourHook> m_hooks;
};

/// Covers the view with an opaque fill, then paints what could round differently over an opaque pixmap than
/// over a transparent one: translucent overlapping fills, antialiased curves and text. Only its claim to cover
/// the view differs between two instances, which makes the view pick one pixmap or the other.
class CoveringSeries : public vorel::ChartSeries
{
public:
    explicit CoveringSeries(bool bClaims)
        : m_bClaims(bClaims)
    {}

    void Recalculate() override {}
    // The option is ignored: the answer is fixed per instance, so two views with equal content can
    // be compared with and without the claim.
    bool CoversViewOpaquely(const ChartStyleOption &) const override { return m_bClaims; }

    void Draw(QPainter *pPainter, ChartStyleOption *) override
    {
        // The opaque fill must come first and span the whole view, otherwise the claim made by
        // CoversViewOpaquely would be false and the two pixmaps could differ for that reason
        // alone.
        pPainter->fillRect(m_pPanel->GetViewRect(), QColor(30, 40, 50));
        pPainter->fillRect(QRect(10, 5, 120, 30), QColor(200, 60, 60, 90));
        pPainter->fillRect(QRect(60, 15, 120, 30), QColor(60, 180, 80, 170));
        pPainter->setRenderHint(QPainter::Antialiasing);
        pPainter->setPen(QPen(QColor(250, 250, 120, 200), 3));
        pPainter->drawEllipse(QRectF(150.5, 8.3, 90, 37));
        pPainter->setPen(Qt::white);
        pPainter->drawText(QRect(200, 30, 100, 25), Qt::AlignCenter, "12:34:56");
    }

private:
    bool m_bClaims = false;
};

/// Counts the custom events that reach a view.
class CustomEventCounter : public QObject
{
public:
    int iCount = 0;

protected:
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        // Returning false lets each event go on to the view, so counting does not change what is
        // rendered. The comparison takes in every type from QEvent::User up, not just the one used
        // by PostRender.
        if (pEvent->type() >= QEvent::User)
            ++iCount;
        return false;
    }
};

// Measures the green band of ProbeSeries from the left edge, one row below its top, and stops at
// the first other colour or at the image edge. A band of 50 fills x 0 to 49 and gives 50; a null
// image has width 0 and gives 0.
int bandWidth(const QImage &image)
{
    int w = 0;
    while (w < image.width() && image.pixelColor(w, kBandTop + 1) == Qt::green)
        ++w;
    return w;
}

// QRect's right and bottom are inclusive: a rectangle at (15, 0) of size 370 x 58 prints as
// "(15,0)-(384,57)". The expected plot texts are written in that form.
QString rectText(const QRect &rc)
{
    return QString("(%1,%2)-(%3,%4)").arg(rc.left()).arg(rc.top()).arg(rc.right()).arg(rc.bottom());
}

QString posText(const QWidget *pWidget)
{
    return QString("%1,%2").arg(pWidget->x()).arg(pWidget->y());
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Rename the two together, or the test loses its rows.
class ChartViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laysOutPlotAndButtons_data();
    void laysOutPlotAndButtons();
    void styleSheetColoursReachThePixels();
    void backgroundShowsWhereNoLayerPaints();
    void midLineIsDrawnOnScreenOnly();
    void opaqueFirstLayerShowsTheSamePixels_data();
    void opaqueFirstLayerShowsTheSamePixels();
    void coalescesOwnRenderRequests();
    void foreignCustomEventsAlwaysRender();
    void emptySizesDrawNothing_data();
    void emptySizesDrawNothing();
    void pixmapPropertiesRenderAtOnce();
    void reportsButtonsAndDates();
    void calendarButtonMakesRoomForTheTime();
    void viewMayBeDeletedOnDateChange();
};

// All rows assume a view of 400 x 60. The multi plot keeps 15 pixels free on both sides (400 - 15
// - 1 = 384), while the normal single plot keeps 24 on the left and 8 on the right (400 - 8 - 1 =
// 391). Maximising leaves 100 free on the right, which moves the plot's right edge to 299 and
// makes room for the zoom buttons.
void ChartViewTest::laysOutPlotAndButtons_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("plot");
    QTest::addColumn<QString>("zoomIn");
    QTest::addColumn<QString>("zoomOut");
    QTest::addColumn<QString>("calendar");

    QTest::newRow("multi") << "multi"
                           << "(15,0)-(384,57)"
                           << "358,4"
                           << "379,4"
                           << "117,2";
    QTest::newRow("simplified multi") << "simplified"
                                      << "(15,0)-(349,57)"
                                      << "362,4"
                                      << "381,4"
                                      << "hidden";
    QTest::newRow("single, normal") << "single"
                                    << "(24,0)-(391,57)"
                                    << "hidden"
                                    << "hidden"
                                    << "0,0";
    QTest::newRow("single, maximised") << "max"
                                       << "(24,0)-(299,57)"
                                       << "337,17"
                                       << "302,17"
                                       << "0,0";
}

void ChartViewTest::laysOutPlotAndButtons()
{
    QFETCH(QString, look);

    QWidget host;
    vorel::ChartView *pView = nullptr;
    if (look == "multi" || look == "simplified") {
        auto *pMulti = new vorel::MultiChartView(&host);
        if (look == "simplified")
            pMulti->SetShowSimplifyMode();
        // Simplified mode also renames the object, which matters to style sheets that select a
        // view by object name.
        QCOMPARE(pMulti->objectName(), look == "multi" ? "MultiChartView" : "SimplifyMultiChartView");
        pView = pMulti;
    } else {
        auto *pSingle = new vorel::SingleChartView(&host);
        pView = pSingle;
        // The size is set before ShowMaxMode and Render so that both already work on the final 400
        // x 60. The common setGeometry further down then repeats the same rectangle for a single
        // view.
        pSingle->setGeometry(0, 0, 400, 60);
        if (look == "max") {
            pSingle->ShowMaxMode();
            pSingle->Render();
        }
    }
    pView->setGeometry(0, 0, 400, 60);
    host.resize(400, 60);
    host.show();

    // isHidden() is true for a button that was hidden itself, not for one that merely has an
    // invisible parent, so "hidden" reflects the view's own decision.
    auto place = [](const QWidget *pButton) { return pButton->isHidden() ? QString("hidden") : posText(pButton); };
    QTEST(rectText(pView->GetPlotRect()), "plot");
    QTEST(place(pView->m_pZoomInBtn), "zoomIn");
    QTEST(place(pView->m_pZoomOutBtn), "zoomOut");
    QTEST(place(pView->m_pCalendarBtn), "calendar");
    QCOMPARE(pView->GetViewRect(), QRect(0, 0, 400, 60));
}

void ChartViewTest::styleSheetColoursReachThePixels()
{
    // Qt style sheets spell the :: of a namespaced class as --, and qproperty- entries set Qt
    // properties by name when the widget is polished. The sheet is therefore in place before the
    // view is shown, and the render that follows works with its values.
    QString strSheet = "vorel--MultiChartView {";
    for (int i = 0; i < g_multiHooks.size(); ++i)
        strSheet += QString(" qproperty-%1: %2;").arg(g_multiHooks[i].szProperty, hookColour(i).name());
    strSheet += " qproperty-m_bOpenSelectRect: true; qproperty-m_dSelectRectOpacity: 0.25; }";

    vorel::MultiChartView view;
    view.setStyleSheet(strSheet);
    auto *pProbe = new ProbeSeries(g_multiHooks);
    view.AddSeries(pProbe);
    view.HideCalendarButton(true);
    view.resize(400, 60);
    view.show();
    view.Render();

    const QImage image = view.m_pixChart.toImage();
    for (int i = 0; i < g_multiHooks.size(); ++i) {
        // Two stages are checked apart: the sheet reached the view's property, and the property
        // reached the option a layer paints with. For hook 0 the sampled pixel is (8, 41).
        QCOMPARE(view.property(g_multiHooks[i].szProperty).value<QColor>(), hookColour(i));
        QCOMPARE(image.pixelColor(kColumnWidth * (i + 1) + 2, kColumnsTop + 1), hookColour(i));
    }
    QVERIFY(pProbe->last.m_bOpenSelectRect);
    QCOMPARE(pProbe->last.m_dSelectRectOpacity, 0.25);
    QCOMPARE(pProbe->last.m_iRowHint, 15);
}

void ChartViewTest::backgroundShowsWhereNoLayerPaints()
{
    vorel::SingleChartView view;
    view.setStyleSheet("vorel--SingleChartView { background: #345678; }");
    view.AddSeries(new ProbeSeries(g_viewHooks));
    view.HideCalendarButton(true);
    view.m_bShowMidLine = false;
    view.resize(300, 60);
    view.show();
    view.Render();

    // At (250, 5) the probe paints nothing, as its seven columns end at x 47. The pixmap has to
    // stay fully transparent there, since the widget paints the style sheet background beneath it;
    // an opaque pixmap would hide that background.
    QCOMPARE(view.m_pixChart.toImage().pixelColor(250, 5).alpha(), 0);
    const QImage shown = view.grab().toImage();
    QCOMPARE(shown.pixelColor(250, 5), QColor("#345678"));
    QCOMPARE(shown.pixelColor(kColumnWidth + 2, kColumnsTop + 1), QColor(114, 114, 114)); // the name colour
}

void ChartViewTest::opaqueFirstLayerShowsTheSamePixels_data()
{
    QTest::addColumn<QString>("sheet");

    QTest::newRow("opaque background") << "vorel--SingleChartView { background-color: #345678; }";
    QTest::newRow("translucent background") << "vorel--SingleChartView { background-color: rgba(52, 86, 120, 100); }";
    QTest::newRow("no style sheet") << QString();
}

// Renders the same content twice, once without and once with the claim to cover the view, and
// requires equal pixels on screen. The alpha channel of m_pixChart shows which kind of pixmap was
// picked, so the comparison cannot pass with both runs on the same path. The claim decides this in
// every row, whatever the background.
void ChartViewTest::opaqueFirstLayerShowsTheSamePixels()
{
    QFETCH(QString, sheet);

    // Each view sits on a host whose own colour would show through anything translucent.
    const auto shown = [&](bool bClaims, bool *pHasAlpha) {
        QWidget host;
        // The id selector keeps the host colour on the host itself; a plain QWidget rule would
        // also match the view inside it.
        host.setStyleSheet("QWidget#host { background-color: #c04080; }" + sheet);
        host.setObjectName("host");
        auto *pView = new vorel::SingleChartView(&host);
        pView->AddSeries(new CoveringSeries(bClaims));
        pView->HideCalendarButton(true);
        pView->resize(300, 60);
        host.resize(320, 80);
        host.show();
        pView->Render();
        *pHasAlpha = pView->m_pixChart.hasAlphaChannel();
        // RGB32 drops the alpha channel and gives both images one format, so the comparison is
        // about visible colours.
        return host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    // Both flags start at the opposite of what is expected, so a value that was never written
    // fails the checks.
    bool bReferenceAlpha = false;
    bool bFastAlpha = true;
    const QImage reference = shown(false, &bReferenceAlpha);
    const QImage fast = shown(true, &bFastAlpha);
    QVERIFY(bReferenceAlpha);
    QVERIFY(!bFastAlpha);
    QCOMPARE(fast, reference);
    // (310, 70) lies outside the 300 x 60 view but inside the 320 x 80 host. It proves the host
    // colour really was painted and would have shown through a translucent spot.
    QCOMPARE(fast.pixelColor(310, 70), QColor(0xc0, 0x40, 0x80));
}

void ChartViewTest::midLineIsDrawnOnScreenOnly()
{
    vorel::MultiChartView view;
    view.m_colorLeftChartBackground = Qt::black;
    view.m_colorMidLine = QColor(250, 10, 10);
    view.resize(400, 60);
    view.show();

    // The middle of the plot at this width: (15 + 384) / 2 = 199 in integer division.
    const int x = (15 + 384) / 2;
    auto midLineShown = [&] { return view.grab().toImage().pixelColor(x, 45) == view.m_colorMidLine; };
    QVERIFY(midLineShown());
    QVERIFY(view.grab().toImage().pixelColor(x, 20) != view.m_colorMidLine); // it starts at y 31
    QVERIFY(view.m_pixChart.toImage().pixelColor(x, 45) != view.m_colorMidLine);

    // No render is requested before the first check: the flag is read when the widget paints, so
    // it takes effect with the next paint. The check after Render makes sure that rendering does
    // not bring the line back.
    view.m_bShowMidLine = false;
    QVERIFY(!midLineShown());
    view.Render();
    QVERIFY(!midLineShown());
}

// PostRender may be called many times before the event loop runs, yet one render is enough. Each
// call still posts its event: all five arrive, one of them renders and the others find nothing
// left to do. That render sees the state of the last call, a band of 10 * 5 = 50.
void ChartViewTest::coalescesOwnRenderRequests()
{
    vorel::MultiChartView view;
    auto *pProbe = new ProbeSeries(g_multiHooks);
    view.AddSeries(pProbe);
    view.resize(400, 60);
    view.show();
    CustomEventCounter counter;
    view.installEventFilter(&counter);
    const int iDrawsBefore = pProbe->iDraws;

    for (int k = 1; k <= 5; ++k) {
        pProbe->iBandWidth = 10 * k;
        view.PostRender();
    }
    QCOMPARE(pProbe->iDraws, iDrawsBefore);
    // Only the posted events: the render itself must not wait for a paint.
    QCoreApplication::sendPostedEvents(&view, QEvent::User);

    QCOMPARE(counter.iCount, 5);
    QCOMPARE(pProbe->iDraws, iDrawsBefore + 1);
    QCOMPARE(bandWidth(view.m_pixChart.toImage()), 50);

    // A request made after the render has to render again. If the view failed to reset its pending
    // state, this second round would stay at the old width of 50.
    pProbe->iBandWidth = 70;
    view.PostRender();
    QCoreApplication::sendPostedEvents(&view, QEvent::User);
    QCOMPARE(pProbe->iDraws, iDrawsBefore + 2);
    QCOMPARE(bandWidth(view.m_pixChart.toImage()), 70);
}

// Custom events not posted by PostRender are never merged, even when they have the same type as
// the view's own. Three foreign events give three draws and the two PostRender calls share one,
// which makes four.
void ChartViewTest::foreignCustomEventsAlwaysRender()
{
    vorel::SingleChartView view;
    auto *pProbe = new ProbeSeries(g_viewHooks);
    view.AddSeries(pProbe);
    view.resize(300, 60);
    view.show();
    const int iDrawsBefore = pProbe->iDraws;

    QCoreApplication::postEvent(&view, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&view, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&view, new QEvent(QEvent::Type(QEvent::User + 7)));
    view.PostRender();
    view.PostRender();
    // Type 0 delivers pending events of every type, which is needed here because one event is not
    // of type QEvent::User.
    QCoreApplication::sendPostedEvents(&view, 0);

    QCOMPARE(pProbe->iDraws, iDrawsBefore + 4);
}

void ChartViewTest::emptySizesDrawNothing_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("nothing") << QSize(0, 0);
    QTest::newRow("no width") << QSize(0, 60);
    QTest::newRow("no height") << QSize(300, 0);
    QTest::newRow("narrower than the margins") << QSize(20, 1);
}

// Sends both kinds of render request to a view without a usable area. QSize::isEmpty() is true as
// soon as one side is zero, and then the pixmap must be null; 20 x 1 is not empty, so it gets a
// pixmap although the side margins leave the plot no width.
void ChartViewTest::emptySizesDrawNothing()
{
    QFETCH(QSize, size);

    QWidget host;
    host.resize(400, 80);
    auto *pSingle = new vorel::SingleChartView(&host);
    auto *pMulti = new vorel::MultiChartView(&host);
    pMulti->SetShowSimplifyMode();
    host.show();

    for (vorel::ChartView *pView :
         {static_cast<vorel::ChartView *>(pSingle), static_cast<vorel::ChartView *>(pMulti)}) {
        pView->AddSeries(new ProbeSeries(g_multiHooks));
        pView->resize(size);
        pView->PostRender();
        QCoreApplication::postEvent(pView, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(pView, 0);
        QCOMPARE(pView->m_pixChart.isNull(), size.isEmpty());
        host.grab();

        // Growing back must recover without a new request: resizing a visible widget delivers its
        // resize event at once, and the pixmap has the new size when resize() returns.
        pView->resize(200, 60);
        QCOMPARE(pView->m_pixChart.size(), QSize(200, 60));
    }
}

void ChartViewTest::pixmapPropertiesRenderAtOnce()
{
    vorel::SingleChartView view;
    auto *pProbe = new ProbeSeries(g_viewHooks);
    view.AddSeries(pProbe);
    view.resize(300, 60);
    view.show();
    QPixmap groove(8, 11);
    groove.fill(Qt::darkGray);
    QPixmap tag(6, 6);
    tag.fill(Qt::cyan);
    const int iDrawsBefore = pProbe->iDraws;

    // setProperty returns true only for a declared property that accepts the value, so the check
    // also guards the property name. Each assignment must draw before it returns, as no events are
    // processed in between.
    QVERIFY(view.setProperty("m_pixGroove", groove));
    QCOMPARE(pProbe->iDraws, iDrawsBefore + 1);
    QVERIFY(view.setProperty("m_pixTag", tag));
    QCOMPARE(pProbe->iDraws, iDrawsBefore + 2);
    // Equal cache keys mean that the layer got the very same pixmap content, not one that was
    // scaled or repainted on the way.
    QCOMPARE(pProbe->last.m_pixGroove.cacheKey(), groove.cacheKey());
    QCOMPARE(pProbe->last.m_pixTag.cacheKey(), tag.cacheKey());
    QCOMPARE(view.property("m_pixTag").value<QPixmap>().cacheKey(), tag.cacheKey());

    // Colours apply only at the next render.
    view.m_colorTag = Qt::magenta;
    QVERIFY(pProbe->last.m_colorTag != QColor(Qt::magenta));
}

void ChartViewTest::reportsButtonsAndDates()
{
    vorel::MultiChartView view;
    view.resize(400, 60);
    view.show();
    support::SignalLog log(&view,
                           {"SignalZoomIn", "SignalZoomOut", "SignalCalendarBtnClicked", "SignalCalendarDateChanged"});

    QTest::mousePress(view.m_pZoomInBtn, Qt::LeftButton);
    QTest::mouseRelease(view.m_pZoomInBtn, Qt::LeftButton);
    QTest::mousePress(view.m_pZoomOutBtn, Qt::LeftButton);
    QTest::mouseRelease(view.m_pZoomOutBtn, Qt::LeftButton);
    // In a MultiChartView this click emits neither of the calendar signals, so the log holds just
    // the two zoom signals.
    QTest::mouseClick(view.m_pCalendarBtn, Qt::LeftButton);
    QCOMPARE(log.take(), "SignalZoomIn SignalZoomOut");

    const QDateTime morning(QDate(2024, 6, 3), QTime(8, 15, 0));
    view.SetCurrentTime(morning);
    // 08:15 plus ten hours is 18:15 on the same day, so no date signal follows. The next call
    // moves to June 4 and emits the second one.
    view.SetCurrentTime(morning.addSecs(3600 * 10));
    view.SetCurrentTime(morning.addDays(1));
    QCOMPARE(log.take(), "SignalCalendarDateChanged(2024-06-03) SignalCalendarDateChanged(2024-06-04)");
    QCOMPARE(view.CurrentTime(), morning.addDays(1));
    QCOMPARE(view.m_pCalendarBtn->text(), "2024/06/04 08:15:00");
}

void ChartViewTest::calendarButtonMakesRoomForTheTime()
{
    vorel::SingleChartView single;
    vorel::MultiChartView multi;
    for (vorel::ChartView *pView :
         {static_cast<vorel::ChartView *>(&single), static_cast<vorel::ChartView *>(&multi)}) {
        pView->resize(400, 60);
        pView->show();
        pView->SetCurrentTime(QDateTime(QDate(2024, 6, 3), QTime(8, 15, 0)));
    }
    QVERIFY(single.m_pCalendarBtn->width() >= single.m_pCalendarBtn->sizeHint().width());
    // The two views differ here: the multi view keeps a fixed 165 x 20 button, while the single
    // view's button has to grow to its size hint once it shows a time.
    QCOMPARE(multi.m_pCalendarBtn->size(), QSize(165, 20));
}

void ChartViewTest::viewMayBeDeletedOnDateChange()
{
    QPointer<vorel::ChartView> pView = new vorel::SingleChartView;
    // The slot deletes the sender during the emission, so SetCurrentTime must not touch any member
    // once it has emitted. The QPointer turns null when the view dies, which is what the last
    // check reads.
    connect(pView, &vorel::ChartView::SignalCalendarDateChanged, pView, [&] { delete pView; });
    pView->SetCurrentTime(QDateTime(QDate(2024, 6, 3), QTime(8, 0)));
    QVERIFY(!pView);
}

// The moc output is included below because a Q_OBJECT class defined in a .cpp file needs its
// meta-object code in the same translation unit, after the class.
HALVEX_TEST_MAIN(ChartViewTest)

#include "ChartViewTest.moc"
