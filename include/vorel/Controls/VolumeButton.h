#pragma once

#include <vorel/Export.h>

#include <QIcon>
#include <QToolButton>

namespace vorel {

class VolumeWidget;

/// The sound button of a video window's tool bar. A press pops up a volume slider (0 to 65535) with a mute
/// button under it, centred above the button.
///
/// Sound is switched in two steps. The mute button only asks: it emits SignalSoundOpened() with the wished
/// state and changes nothing. The host then does what is needed and confirms with OpenSound() or CloseSound(),
/// which switch the state and the icons, enable the slider only while sound is on, and emit SignalSoundOpened()
/// again. While sound is off the slider cannot be moved.
///
/// The button shows m_iconOpen or m_iconClose; when that one is not set, it shows the mute button's icon. The
/// popup, "VolumeWidgetUi" of class vorel--VolumeWidget, has its own properties of the same names for the mute
/// button, set by style-sheet rules on that class; its slider is "m_pVolumeSlider", the mute button
/// "m_pVolumnBtn".
class HALVEX_EXPORT VolumeButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)

public:
    explicit VolumeButton(QWidget *parent = nullptr);
    ~VolumeButton() override;

    /// Emits SignalVolumeValueChanged() when the value changes.
    void SetVolumeValue(int iValue);
    int GetVolumeValue() const;

    /// Switch the state and emit SignalSoundOpened(); nothing when the state is already the one asked for.
    void OpenSound();
    void CloseSound();
    bool IsSoundOpened() const;

    void SetOpenSoundIcon(const QIcon &icon);
    QIcon GetOpenSoundIcon() const;
    void SetCloseSoundIcon(const QIcon &icon);
    QIcon GetCloseSoundIcon() const;

    /// Shows the popup above the button, moved onto the screen where it would leave it.
    void PopupVolumeWidget();

Q_SIGNALS:
    /// The slider moved, or SetVolumeValue() changed it.
    void SignalVolumeValueChanged(int iValue);
    /// A wish from the mute button, or the state that OpenSound() or CloseSound() set.
    void SignalSoundOpened(bool bOpened);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private Q_SLOTS:
    void OnSoundOpenedChanged(bool bOpened);
    void OnSoundBtnClicked();

private:
    VolumeWidget *m_pVolumeWidget = nullptr;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

} // namespace vorel
