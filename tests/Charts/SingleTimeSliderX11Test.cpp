/*
 * Repeats the enter, drag and leave checks with the real pointer of an X11 display, moved by
 * xdotool. Here the window system creates the mouse events, so the slider has to be exposed on
 * screen before the pointer goes there. Results arrive some time after each command and are
 * therefore polled for. Each test first parks the pointer outside the slider, so that the next
 * move counts as an entry.
 */
#include "Support/Pointer.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Charts/SingleTimeSlider.h>

#include <QSignalSpy>

using vorel::SingleTimeSlider;

namespace {

using support::moveTo;
using support::xdotool;

} // namespace

class SingleTimeSliderX11Test : public QObject
{
    Q_OBJECT

private slots:
    void realPointerEntersPansAndLeaves();
    void hostMayDeleteTheSliderWhenThePointerEnters();
};

void SingleTimeSliderX11Test::realPointerEntersPansAndLeaves()
{
    xdotool(moveTo(QPoint(5, 5)));
    SingleTimeSlider slider;
    slider.ShowMaxsize(); // 24 hours over a 500-pixel plot: 172.8 s a pixel
    slider.setGeometry(100, 100, 624, 60);
    const QDate day(2024, 6, 3);
    slider.SetTimeRange(day, day);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    const qint64 llNoon = QDateTime(day, QTime(12, 0)).toSecsSinceEpoch();
    slider.OnPlayTime(QDateTime(day, QTime(12, 0)));
    // Waits until noon is the middle time, as the drag below is measured from it.
    QTRY_COMPARE(slider.CurrentTime().toSecsSinceEpoch(), llNoon);

    support::SignalLog log(&slider, {"SignalMouseEnter", "SignalMouseLeave"});
    QSignalSpy clicks(&slider, SIGNAL(SignalMouseClick(time_t)));
    xdotool(moveTo(slider.mapToGlobal(QPoint(200, 30))));
    QString strLog;
    QTRY_COMPARE(strLog += log.take(), QString("SignalMouseEnter"));

    // Dragging 100 pixels to the right shows earlier times; the release reports the new mid time.
    xdotool(QStringList{"mousedown", "1"} + moveTo(slider.mapToGlobal(QPoint(250, 30)))
            + moveTo(slider.mapToGlobal(QPoint(300, 30))) + QStringList{"mouseup", "1"});
    QTRY_COMPARE(clicks.count(), 1);
    QCOMPARE(qint64(clicks.first().first().value<time_t>()), llNoon - 17280);
    QCOMPARE(slider.CurrentTime().toSecsSinceEpoch(), llNoon - 17280);

    xdotool(moveTo(QPoint(5, 5)));
    strLog.clear();
    QTRY_COMPARE(strLog += log.take(), QString("SignalMouseLeave"));
}

void SingleTimeSliderX11Test::hostMayDeleteTheSliderWhenThePointerEnters()
{
    xdotool(moveTo(QPoint(5, 5)));
    auto *pSlider = new SingleTimeSlider;
    pSlider->setGeometry(100, 100, 624, 60);
    pSlider->show();
    QVERIFY(QTest::qWaitForWindowExposed(pSlider));
    QPointer<SingleTimeSlider> watch(pSlider);
    // The slider is deleted while its enter event is still being handled, so no code after the
    // signal may touch it.
    connect(pSlider, &SingleTimeSlider::SignalMouseEnter, pSlider, [pSlider] { delete pSlider; });
    xdotool(moveTo(pSlider->mapToGlobal(QPoint(200, 30))));
    QTRY_VERIFY(watch.isNull());
    xdotool(moveTo(QPoint(5, 5)));
}

HALVEX_TEST_MAIN(SingleTimeSliderX11Test)
#include "SingleTimeSliderX11Test.moc"
