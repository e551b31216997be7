/*
 * Tests a sound button that opens a small popup with a volume slider and a mute button. A fixture
 * builds a button in a window and finds the popup's parts by object name. The tests then check
 * where the popup appears, what closes it, which icons are shown, and that the mute button only
 * asks for a change which the host makes by calling the button. Volume and mute signals are logged
 * by name, and each look at the log covers what came since the last one. The final test has a slot
 * delete the button or its window in the middle of a press.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/Slider.h>
#include <vorel/Controls/VolumeButton.h>

#include <QPointer>
#include <QScreen>
#include <QToolButton>

namespace {

QIcon drawnIcon(Qt::GlobalColor color)
{
    QPixmap pixmap(22, 22);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Copies of an icon share a cache key, while two icons drawn separately differ even in the same
// colour. This tells which icon was set, not what it looks like.
bool sameIcon(const QIcon &a, const QIcon &b)
{
    return a.cacheKey() == b.cacheKey();
}

// A 40 by 30 sound button in a window; its popup and the popup's parts.
struct Sound
{
    explicit Sound(QPoint windowPos = {200, 300})
    {
        window.setGeometry(QRect(windowPos, QSize(200, 100)));
        button.setGeometry(50, 40, 40, 30);
        window.show();
        // The offscreen platform shifts a new window by its frame once, when it first shows.
        popup()->show();
        popup()->hide();
    }

    // The popup is a window of its own on the screen but still a child of the button, so it can be
    // found from there.
    QWidget *popup() { return button.findChild<QWidget *>("VolumeWidgetUi"); }
    vorel::Slider *slider() { return popup()->findChild<vorel::Slider *>("m_pVolumeSlider"); }
    QToolButton *muteButton() { return popup()->findChild<QToolButton *>("m_pVolumnBtn"); }

    // Must stay declared before the button: members are destroyed in reverse order, so the button
    // leaves its parent first. The other way round the window would delete a child that is not on
    // the heap.
    QWidget window;
    vorel::VolumeButton button{&window};
};

} // namespace

class VolumeButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void pressShowsThePopupAboveTheButton();
    void popupStaysOnTheScreen();
    void sliderMovesOnlyWhileSoundIsOn();
    void muteButtonOnlyAsks();
    void showsTheMuteIconWhenItHasNone();
    void pressOnTheButtonClosesThePopup();
    void hidingTheButtonHidesThePopup();
    void survivesASlotThatDeletesItOnPress_data();
    void survivesASlotThatDeletesItOnPress();
};

void VolumeButtonTest::pressShowsThePopupAboveTheButton()
{
    Sound sound;
    QVERIFY(QTest::qWaitForWindowExposed(&sound.window));
    QCOMPARE(sound.popup()->size(), QSize(27, 128));

    // The right mouse button opens the popup as well, and the button must not stay pressed down
    // afterwards.
    QTest::mousePress(&sound.button, Qt::RightButton);
    QVERIFY(sound.popup()->isVisible());
    // The mask cuts the corner pixel off but already includes the third pixel of the top row.
    QVERIFY(!sound.popup()->mask().contains(QPoint(0, 0)));
    QVERIFY(sound.popup()->mask().contains(QPoint(2, 0)));
    // (40 - 27) / 2 = 6 right of the button's left edge, ending on the row above it.
    const QPoint corner = sound.button.mapToGlobal(QPoint(0, 0));
    QCOMPARE(sound.popup()->pos(), corner + QPoint(6, -128));
    QVERIFY(!sound.button.isDown());
}

void VolumeButtonTest::popupStaysOnTheScreen()
{
    Sound sound({300, 0});
    QVERIFY(QTest::qWaitForWindowExposed(&sound.window));
    sound.button.PopupVolumeWidget();
    // 128 above the button would start above the screen.
    QVERIFY(sound.button.mapToGlobal(QPoint(0, 0)).y() < 128);
    QVERIFY(sound.popup()->screen()->availableGeometry().contains(sound.popup()->frameGeometry()));
    // Only the height is adjusted to fit the screen; the popup keeps its 6 pixel offset from the
    // button's left edge.
    QCOMPARE(sound.popup()->pos().x(), sound.button.mapToGlobal(QPoint(6, 0)).x());
}

void VolumeButtonTest::sliderMovesOnlyWhileSoundIsOn()
{
    Sound sound;
    sound.button.PopupVolumeWidget();
    // Sound starts off, so the slider is disabled and the first click must leave the volume at 0.
    QVERIFY(!sound.slider()->isEnabled());
    support::SignalLog log(&sound.button, {"SignalVolumeValueChanged"});
    // Two pixels below the slider's top edge. A click there goes straight to the maximum, 65535,
    // not one page step towards it.
    const QPoint top(sound.slider()->width() / 2, 2);
    QTest::mouseClick(sound.slider(), Qt::LeftButton, {}, top);
    QCOMPARE(sound.button.GetVolumeValue(), 0);

    sound.button.OpenSound();
    QVERIFY(sound.slider()->isEnabled());
    QTest::mouseClick(sound.slider(), Qt::LeftButton, {}, top);
    QCOMPARE(sound.button.GetVolumeValue(), 65535);
    QCOMPARE(log.take(), "SignalVolumeValueChanged(65535)");

    sound.button.SetVolumeValue(1200);
    // Setting the same value again is not signalled, so one entry is expected from the two calls.
    sound.button.SetVolumeValue(1200);
    QCOMPARE(log.take(), "SignalVolumeValueChanged(1200)");
}

void VolumeButtonTest::muteButtonOnlyAsks()
{
    Sound sound;
    sound.button.SetOpenSoundIcon(drawnIcon(Qt::green));
    sound.button.SetCloseSoundIcon(drawnIcon(Qt::gray));
    // The popup's icons are reached as properties and get other pictures than the button's own, so
    // a mix-up between the two pairs would show.
    sound.popup()->setProperty("m_iconOpen", drawnIcon(Qt::blue));
    sound.popup()->setProperty("m_iconClose", drawnIcon(Qt::black));
    QVERIFY(sameIcon(sound.button.icon(), sound.button.GetCloseSoundIcon()));
    support::SignalLog log(&sound.button, {"SignalSoundOpened"});

    sound.button.PopupVolumeWidget();
    // The signal carries the state asked for, and the sound stays off until the host calls
    // OpenSound().
    QTest::mouseClick(sound.muteButton(), Qt::LeftButton);
    QCOMPARE(log.take(), "SignalSoundOpened(true)");
    QVERIFY(!sound.button.IsSoundOpened());

    sound.button.OpenSound();
    // The second call changes nothing, so it must not signal.
    sound.button.OpenSound();
    QCOMPARE(log.take(), "SignalSoundOpened(true)");
    QVERIFY(sound.button.IsSoundOpened());
    QVERIFY(sameIcon(sound.button.icon(), sound.button.GetOpenSoundIcon()));
    QVERIFY(sameIcon(sound.muteButton()->icon(), sound.popup()->property("m_iconOpen").value<QIcon>()));

    // Two entries are expected: the click asks for false, then CloseSound() makes the change and
    // reports false itself.
    QTest::mouseClick(sound.muteButton(), Qt::LeftButton);
    sound.button.CloseSound();
    QCOMPARE(log.take(), "SignalSoundOpened(false) SignalSoundOpened(false)");
    QVERIFY(sameIcon(sound.button.icon(), sound.button.GetCloseSoundIcon()));
    QVERIFY(!sound.slider()->isEnabled());
}

void VolumeButtonTest::showsTheMuteIconWhenItHasNone()
{
    Sound sound;
    const QIcon muteOpen = drawnIcon(Qt::blue);
    sound.popup()->setProperty("m_iconOpen", muteOpen);
    // Without an open icon of its own, the button falls back to the one the popup holds.
    sound.button.OpenSound();
    QVERIFY(sameIcon(sound.button.icon(), muteOpen));

    // Set on the button, its own icon wins.
    sound.button.SetOpenSoundIcon(drawnIcon(Qt::green));
    QVERIFY(sameIcon(sound.button.icon(), sound.button.GetOpenSoundIcon()));
}

void VolumeButtonTest::pressOnTheButtonClosesThePopup()
{
    Sound sound;
    QVERIFY(QTest::qWaitForWindowExposed(&sound.window));
    QTest::mouseClick(&sound.button, Qt::LeftButton);
    QWidget *pPopup = sound.popup();
    QVERIFY(pPopup->isVisible());

    // The middle of the 40 by 30 button in the popup's coordinates, which lies outside the popup.
    // An open popup receives presses made elsewhere too, so the press is sent to it and not to the
    // button.
    const QPoint onButton = pPopup->mapFromGlobal(sound.button.mapToGlobal(QPoint(20, 15)));
    QTest::mousePress(pPopup, Qt::LeftButton, {}, onButton);
    QVERIFY(pPopup->isHidden());
    // Qt replays a press that closed a popup to the widget under it, unless told not to.
    QVERIFY(pPopup->testAttribute(Qt::WA_NoMouseReplay));
    // Gives a press still waiting in the queue the chance to arrive and open the popup again.
    QCoreApplication::processEvents();
    QVERIFY(pPopup->isHidden());
    QVERIFY(!sound.button.isDown());
}

void VolumeButtonTest::hidingTheButtonHidesThePopup()
{
    Sound sound;
    sound.button.PopupVolumeWidget();
    QVERIFY(sound.popup()->isVisible());
    // Qt does not hide a child that is a window together with its parent, so the button has to do
    // it.
    sound.button.hide();
    QVERIFY(sound.popup()->isHidden());
}

void VolumeButtonTest::survivesASlotThatDeletesItOnPress_data()
{
    QTest::addColumn<bool>("deleteWindow");
    QTest::newRow("the button") << false;
    QTest::newRow("its window") << true;
}

void VolumeButtonTest::survivesASlotThatDeletesItOnPress()
{
    QFETCH(bool, deleteWindow);

    auto *pWindow = new QWidget;
    auto *pButton = new vorel::VolumeButton(pWindow);
    pButton->setGeometry(50, 40, 40, 30);
    pWindow->show();
    // Null at the end if the slot deleted the window, which makes the last delete harmless; in the
    // other row it still frees the window.
    const QPointer<QWidget> pWindowLeft(pWindow);
    QPointer<QWidget> pDoomed = deleteWindow ? pWindow : static_cast<QWidget *>(pButton);
    // Runs while the button is still handling the press, so the handler must not touch its members
    // once pressed() has been sent. The pointer is captured by reference and turns null on
    // deletion.
    connect(pButton, &QAbstractButton::pressed, pWindow, [&pDoomed] { delete pDoomed; });

    QTest::mousePress(pButton, Qt::LeftButton);
    QVERIFY(!pDoomed);
    delete pWindowLeft;
}

HALVEX_TEST_MAIN(VolumeButtonTest)
#include "VolumeButtonTest.moc"
