/*
 * Checks the fold button on the handle of vorel::Splitter through what a user sees and a host
 * receives: pane sizes, the logged signals and the colours of the painted handle. Most tests build
 * a fresh set of panes, send input to the handle or call the splitter's slots, and then compare.
 * The log is emptied by each take(), so a comparison covers what happened since the previous one.
 */
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Layout/Splitter.h>
#include <vorel/Layout/SplitterHandle.h>

#include <QPointer>

namespace {

// The test images are plain colours: red "fold_nor", green "fold_hov", blue "unfold_nor", yellow "unfold_hov".
const QColor kFold(Qt::red);
const QColor kUnfold(Qt::blue);
const QColor kUnfoldHovered(Qt::yellow);

// Panes of 300 and 200 above each other, with the handle painted once so that its button can be hit.
struct TwoPanes
{
    explicit TwoPanes(int nPanes = 2)
    {
        splitter.setHandleWidth(10);
        for (int i = 0; i < nPanes; ++i)
            splitter.addWidget(new QWidget);
        // Each handle between two panes takes 10, which leaves exactly 500 for the panes, so
        // setSizes() need not scale the numbers.
        splitter.resize(200, 500 + 10 * (nPanes - 1));
        splitter.show();
        splitter.setSizes(nPanes == 2 ? QList<int>{300, 200} : QList<int>{300, 100, 100});
        // Handle 1 lies between the first two panes; QSplitter keeps handle 0 hidden. The splitter
        // owns it.
        pHandle = qobject_cast<vorel::SplitterHandle *>(splitter.handle(1));
        image();
    }

    QImage image() const { return pHandle->grab().toImage(); }
    QColor button() const { return image().pixelColor(pHandle->rect().center()); }
    // Taken near the left end, away from the button in the centre.
    QColor line() const { return image().pixelColor(2, pHandle->height() / 2); }
    QPoint centre() const { return pHandle->rect().center(); }
    void click() const { QTest::mouseClick(pHandle, Qt::LeftButton, {}, centre()); }

    vorel::Splitter splitter{Qt::Vertical};
    vorel::SplitterHandle *pHandle = nullptr;
};

using Sizes = QList<int>;

} // namespace

class SplitterTest : public QObject
{
    Q_OBJECT

private slots:
    // Registers the test images before the first test paints; resources from a static library are
    // not sure to be registered without this.
    void initTestCase() { Q_INIT_RESOURCE(FoldImages); }
    void buttonFoldsAndRestoresTheSecondPane();
    void restoresAtTheDefaultShareWithoutAFold();
    void keepsTheShareWhenTheSecondPaneIsEmpty();
    void leavesOtherPaneCountsAlone();
    void dragIsNotAClick();
    void doubleClickTogglesTwice();
    void hostReportsADraggedFold();
    void hoverChangesLineAndImage();
    void survivesDeletionFromASlot();
};

void SplitterTest::buttonFoldsAndRestoresTheSecondPane()
{
    TwoPanes panes;
    support::SignalLog log(panes.pHandle);
    QCOMPARE(panes.button(), kUnfold);

    panes.click();
    QCOMPARE(panes.splitter.sizes(), Sizes({500, 0}));
    QCOMPARE(log.take(), "signalMouseClicked signalSpreadChanged(true)");
    QCOMPARE(panes.button(), kFold);

    panes.click();
    QCOMPARE(panes.splitter.sizes(), Sizes({300, 200}));
    QCOMPARE(log.take(), "signalMouseClicked signalSpreadChanged(false)");
}

void SplitterTest::restoresAtTheDefaultShareWithoutAFold()
{
    TwoPanes panes;
    panes.splitter.onShowUpChanged(false);
    // No fold has stored a share, so the panes do not return to 300 and 200: the first gets 309 of
    // the 500.
    QCOMPARE(panes.splitter.sizes(), Sizes({309, 191}));
}

void SplitterTest::keepsTheShareWhenTheSecondPaneIsEmpty()
{
    TwoPanes panes;
    panes.click();
    panes.click();
    // Empties the pane without the button, so the next click still folds. It must not store the
    // share of an empty pane, or the click after it would restore nothing.
    panes.splitter.setSizes({500, 0});

    panes.click();
    panes.click();
    QCOMPARE(panes.splitter.sizes(), Sizes({300, 200}));
}

void SplitterTest::leavesOtherPaneCountsAlone()
{
    TwoPanes panes(3);
    panes.click();
    QCOMPARE(panes.splitter.sizes(), Sizes({300, 100, 100}));
}

void SplitterTest::dragIsNotAClick()
{
    TwoPanes panes;
    support::SignalLog log(panes.pHandle);
    // Starts and ends at the same point, so the position alone cannot tell this from a click.
    support::dragMouse(panes.pHandle, panes.centre(), panes.centre());
    QCOMPARE(log.take(), "");
    QCOMPARE(panes.splitter.sizes(), Sizes({300, 200}));

    // A release without a press on the handle is no click either.
    QTest::mouseRelease(panes.pHandle, Qt::LeftButton, {}, panes.centre());
    QCOMPARE(log.take(), "");
}

void SplitterTest::doubleClickTogglesTwice()
{
    TwoPanes panes;
    support::SignalLog log(panes.pHandle);
    support::doubleClick(panes.pHandle, panes.centre());
    // The second press arrives as a double click: it toggles too, but reports signalDoubleClicked
    // in place of a second signalMouseClicked.
    QCOMPARE(log.take(), "signalMouseClicked signalSpreadChanged(true) signalDoubleClicked signalSpreadChanged(false)");
    QCOMPARE(panes.splitter.sizes(), Sizes({300, 200}));
}

void SplitterTest::hostReportsADraggedFold()
{
    TwoPanes panes;
    support::SignalLog log(panes.pHandle);
    panes.splitter.onBottomHeightZero(true);
    QCOMPARE(panes.button(), kFold);
    panes.splitter.onBottomHeightZero(false);
    QCOMPARE(panes.button(), kUnfold);

    // The zero height that the button's own fold causes is already shown.
    panes.click();
    // Drops the signals of the click itself, so that the last check sees only what the two reports
    // cause.
    log.take();
    panes.splitter.onBottomHeightZero(true);
    panes.splitter.onBottomHeightZero(false);
    QCOMPARE(panes.button(), kUnfold);
    QCOMPARE(log.take(), "");
}

void SplitterTest::hoverChangesLineAndImage()
{
    TwoPanes panes;
    support::SignalLog log(panes.pHandle);
    QCOMPARE(panes.line(), QColor("#EAEAEA"));

    support::sendEvent(panes.pHandle, QEvent::Enter);
    QCOMPARE(panes.line(), QColor("#B3B3B3"));
    QCOMPARE(panes.button(), kUnfoldHovered);

    support::sendEvent(panes.pHandle, QEvent::Leave);
    QCOMPARE(panes.line(), QColor("#EAEAEA"));
    QCOMPARE(log.take(), "signalMouseEnter signalMouseLeave");
}

void SplitterTest::survivesDeletionFromASlot()
{
    auto *pPanes = new TwoPanes;
    const QPointer<vorel::SplitterHandle> pHandle = pPanes->pHandle;
    // The click signal comes before the change of spread, so the handle is deleted while it still
    // has work to do.
    connect(pHandle, &vorel::SplitterHandle::signalMouseClicked, [&] { delete pPanes; });
    QTest::mouseClick(pHandle, Qt::LeftButton, {}, pHandle->rect().center());
    QVERIFY(!pHandle);

    pPanes = new TwoPanes;
    // The lambda holds the variable by reference and so deletes the new panes; the first
    // connection went with the old handle.
    connect(pPanes->pHandle, &vorel::SplitterHandle::signalMouseEnter, [&] { delete pPanes; });
    // Nothing is compared afterwards: the test passes by getting through the event.
    support::sendEvent(pPanes->pHandle, QEvent::Enter);
}

HALVEX_TEST_MAIN(SplitterTest)
#include "SplitterTest.moc"
