/*
 * Checks the horizontal and vertical scroll bars with their two extra page buttons, and that the
 * text widgets use these bars. The button tests run from data rows, with makeBar turning the row's
 * orientation into a bar held as a plain QScrollBar. Buttons are looked up by object name or by
 * their order among the bar's children, so both are part of what the tests fix. The buttons start
 * hidden, and a test that clicks one has to show it first.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/HorScrollBar.h>
#include <vorel/Controls/TextBrowser.h>
#include <vorel/Controls/TextEdit.h>
#include <vorel/Controls/ToolButton.h>
#include <vorel/Controls/VerScrollBar.h>

namespace {

// The caller owns the bar. Deleting it through the base pointer is sound because QObject's
// destructor is virtual.
std::unique_ptr<QScrollBar> makeBar(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return std::make_unique<vorel::HorScrollBar>();
    return std::make_unique<vorel::VerScrollBar>();
}

// isHidden() tells whether the button itself was hidden, whereas isVisible() would also be false
// whenever the bar is not shown. Names come in child order, which the expected strings rely on.
QString pageButtons(QScrollBar &bar)
{
    QStringList names;
    for (const vorel::ToolButton *pButton : bar.findChildren<vorel::ToolButton *>())
        names << pButton->objectName() + (pButton->isHidden() ? " hidden" : " shown");
    return names.join(", ");
}

} // namespace

class ScrollBarTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data, and runs it once for each row
    // that one adds.
    void carriesHiddenPageButtons_data();
    void carriesHiddenPageButtons();
    void pageButtonsStepByAPage_data();
    void pageButtonsStepByAPage();
    void pageButtonsSitAtTheFarEnd_data();
    void pageButtonsSitAtTheFarEnd();
    void textWidgetsUseTheLibraryBars();
};

void ScrollBarTest::carriesHiddenPageButtons_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QString>("buttons");

    QTest::newRow("horizontal") << Qt::Horizontal << "m_pLeftToolButton hidden, m_pRightToolButton hidden";
    QTest::newRow("vertical") << Qt::Vertical << "m_pPreToolButton hidden, m_pNextToolButton hidden";
}

void ScrollBarTest::carriesHiddenPageButtons()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QString, buttons);

    const auto pBar = makeBar(orientation);
    QCOMPARE(pBar->orientation(), orientation);
    // Showing a parent also shows the children that were not hidden explicitly, so this step would
    // bring up a button that was merely never shown.
    pBar->show();
    QCOMPARE(pageButtons(*pBar), buttons);
}

void ScrollBarTest::pageButtonsStepByAPage_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("emitted");

    // In QAbstractSlider, action 3 is a page step up and 4 a page step down. From 50 with a page
    // of 10 that gives 60 or 40.
    QTest::newRow("right") << Qt::Horizontal << QByteArray("m_pRightToolButton") << 50
                           << "actionTriggered(3) valueChanged(60)";
    QTest::newRow("left") << Qt::Horizontal << QByteArray("m_pLeftToolButton") << 50
                          << "actionTriggered(4) valueChanged(40)";
    QTest::newRow("next") << Qt::Vertical << QByteArray("m_pNextToolButton") << 50
                          << "actionTriggered(3) valueChanged(60)";
    QTest::newRow("previous") << Qt::Vertical << QByteArray("m_pPreToolButton") << 50
                              << "actionTriggered(4) valueChanged(40)";
    // 95 + 10 is 105, which the range cuts to 100.
    QTest::newRow("next near the end") << Qt::Vertical << QByteArray("m_pNextToolButton") << 95
                                       << "actionTriggered(3) valueChanged(100)";
    // The action is still reported, but the value stays at 0 and so no valueChanged follows.
    QTest::newRow("left at the start") << Qt::Horizontal << QByteArray("m_pLeftToolButton") << 0
                                       << "actionTriggered(4)";
}

void ScrollBarTest::pageButtonsStepByAPage()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QByteArray, button);
    QFETCH(int, start);
    QFETCH(QString, emitted);

    const auto pBar = makeBar(orientation);
    pBar->setRange(0, 100);
    pBar->setPageStep(10);
    pBar->setValue(start);
    pBar->resize(orientation == Qt::Horizontal ? QSize(200, 16) : QSize(16, 200));
    auto *pButton = pBar->findChild<vorel::ToolButton *>(button);
    pButton->setFixedSize(16, 16);
    pBar->show();
    pButton->show();
    // Attached after the setup, so the valueChanged from setValue(start) is not in the log.
    support::SignalLog log(pBar.get(), {"actionTriggered", "valueChanged"});

    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(log.take(), emitted);
}

void ScrollBarTest::pageButtonsSitAtTheFarEnd_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");

    // Two 16 px buttons end flush with the bar: 300 - 32 = 268 and 300 - 16 = 284; for the
    // vertical bar 200 - 32 = 168 and 184.
    QTest::newRow("horizontal") << Qt::Horizontal << QSize(300, 16) << QPoint(268, 0) << QPoint(284, 0);
    QTest::newRow("vertical") << Qt::Vertical << QSize(16, 200) << QPoint(0, 168) << QPoint(0, 184);
}

void ScrollBarTest::pageButtonsSitAtTheFarEnd()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, size);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);

    const auto pBar = makeBar(orientation);
    const auto buttons = pBar->findChildren<vorel::ToolButton *>();
    for (vorel::ToolButton *pButton : buttons)
        pButton->setFixedSize(16, 16);
    pBar->show();
    // Placed whether shown or not, and again at every resize.
    for (const QSize barSize : {size / 2, size}) {
        pBar->resize(barSize);
        QCOMPARE(buttons[1]->pos() - buttons[0]->pos(), second - first);
    }
    // The expected places belong to the full size, so they are compared only after the last
    // resize; at half size just the distance of 16 px counts.
    QCOMPARE(buttons[0]->pos(), first);
    QCOMPARE(buttons[1]->pos(), second);
}

void ScrollBarTest::textWidgetsUseTheLibraryBars()
{
    vorel::TextEdit edit;
    vorel::TextBrowser browser;
    for (QAbstractScrollArea *pArea : std::initializer_list<QAbstractScrollArea *>{&edit, &browser}) {
        QVERIFY(qobject_cast<vorel::VerScrollBar *>(pArea->verticalScrollBar()));
        QVERIFY(qobject_cast<vorel::HorScrollBar *>(pArea->horizontalScrollBar()));
    }
    QVERIFY(edit.tabChangesFocus());

    // The browser otherwise behaves as Qt's: a long text scrolls with our bar.
    browser.resize(200, 100);
    browser.setPlainText(QString("Camera 12: motion at the loading dock\n").repeated(50));
    browser.show();
    QVERIFY(browser.verticalScrollBar()->maximum() > 0);
    browser.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    // A first visible block above 0 proves that the text itself moved, not just the bar's value.
    QVERIFY(browser.cursorForPosition({5, 5}).blockNumber() > 0);
}

HALVEX_TEST_MAIN(ScrollBarTest)
#include "ScrollBarTest.moc"
