/*
 * Opens a filter popup over a window that holds a button, unticks one of its level boxes and
 * clicks where the button lies. The popup must close, restore the tick and send no filter signal,
 * and the button must not receive the click.
 */
#include "Support/Pointer.h"
#include "Support/TestMain.h"

#include <vorel/Charts/TimeSliderFilterPopup.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

using vorel::TimeSliderFilterPopup;

using support::clickAt;

class LevelFilterPopupX11Test : public QObject
{
    Q_OBJECT

private slots:
    void clickOutsideCancelsWithoutReachingTheWindowBelow();
};

void LevelFilterPopupX11Test::clickOutsideCancelsWithoutReachingTheWindowBelow()
{
    // The host: a time line window with a button where the operator clicks to close the popup.
    QWidget host;
    host.setGeometry(100, 100, 600, 400);
    auto *pBelow = new QPushButton("Play", &host);
    pBelow->setGeometry(450, 300, 100, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy playClicks(pBelow, &QPushButton::clicked);

    TimeSliderFilterPopup popup(&host);
    popup.AddTimeLevel(QIcon(), "Motion", 1);
    popup.AddTimeLevel(QIcon(), "Alarm", 2);
    QSignalSpy filtered(&popup, &TimeSliderFilterPopup::SignalFilter);
    popup.move(host.mapToGlobal(QPoint(20, 20)));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    QCheckBox *pMotion = nullptr;
    for (QCheckBox *pBox : popup.findChildren<QCheckBox *>())
        pMotion = pBox->text() == "Motion" ? pBox : pMotion;
    // The box has to lose its tick first; otherwise finding it ticked after the popup closes would
    // prove nothing about cancelling.
    clickAt(pMotion->mapToGlobal(QPoint(8, pMotion->height() / 2)));
    QTRY_VERIFY(!pMotion->isChecked());

    clickAt(pBelow->mapToGlobal(pBelow->rect().center()));
    QTRY_VERIFY(!popup.isVisible());
    QVERIFY(pMotion->isChecked());
    QCOMPARE(filtered.count(), 0);
    // Events still queued are delivered before counting, so a click passed on late to the button
    // would show up here.
    QCoreApplication::processEvents();
    QCOMPARE(playClicks.count(), 0);
}

HALVEX_TEST_MAIN(LevelFilterPopupX11Test)
#include "LevelFilterPopupX11Test.moc"
