#pragma once

#include <QFrame>
#include <QIcon>

#include <memory>

namespace Ui {
class VolumeWidgetUi;
}

namespace vorel {

class VolumeButton;

/// The popup of the volume button: a vertical slider over a mute button, 27 by 128 pixels with rounded
/// corners. It holds whether sound is on; the slider is enabled only then.
class VolumeWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)

public:
    explicit VolumeWidget(VolumeButton *parent);
    ~VolumeWidget() override;

    /// Switch the state, refresh and emit SignalSoundOpened(); nothing when the state stays.
    void OpenSound();
    void CloseSound();
    bool IsSoundOpened() const;

    void SetVolumeValue(int iValue);
    int GetVolumeValue() const;

    void SetOpenSoundIcon(const QIcon &icon);
    QIcon GetOpenSoundIcon() const;
    void SetCloseSoundIcon(const QIcon &icon);
    QIcon GetCloseSoundIcon() const;
    QIcon GetSoundBtnIcon() const;

Q_SIGNALS:
    void SignalVolumeValueChanged(int iValue);
    void SignalSoundOpened(bool bOpened);
    void SignalSoundBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void OnVolumeValueChanged(int iValue);
    void OnVolumeRangeChanged(int iMin, int iMax);

private:
    void SetSoundOpened(bool bOpened);
    void UpdateSoundState();

    std::unique_ptr<Ui::VolumeWidgetUi> m_pUi;
    bool m_bSoundOpened = false;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

} // namespace vorel
