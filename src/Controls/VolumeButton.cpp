/*
 * A tool button that opens a volume popup above itself and shows an icon for sound on or off.
 * Volume and sound state live in the popup; the button forwards calls to it and relays its signals
 * to the host. A state change first updates the button's icon and then reaches the host.
 */
#include <vorel/Controls/VolumeButton.h>

#include "Controls/VolumeWidget.h"

#include <vorel/Common/Placement.h>

#include <QMouseEvent>
#include <QPointer>

namespace vorel {

VolumeButton::VolumeButton(QWidget *parent)
    : QToolButton(parent)
    , m_pVolumeWidget(new VolumeWidget(this))
{
    // The popup emits only on a change, so the first icon has to be set by hand.
    OnSoundOpenedChanged(IsSoundOpened());
    connect(m_pVolumeWidget, &VolumeWidget::SignalVolumeValueChanged, this, &VolumeButton::SignalVolumeValueChanged);
    connect(m_pVolumeWidget, &VolumeWidget::SignalSoundBtnClicked, this, &VolumeButton::OnSoundBtnClicked);
    // The icon is current by the time the host hears of the new state.
    connect(m_pVolumeWidget, &VolumeWidget::SignalSoundOpened, this, &VolumeButton::OnSoundOpenedChanged);
    connect(m_pVolumeWidget, &VolumeWidget::SignalSoundOpened, this, &VolumeButton::SignalSoundOpened);
}

VolumeButton::~VolumeButton() = default;

void VolumeButton::SetVolumeValue(int iValue)
{
    m_pVolumeWidget->SetVolumeValue(iValue);
}

int VolumeButton::GetVolumeValue() const
{
    return m_pVolumeWidget->GetVolumeValue();
}

void VolumeButton::OpenSound()
{
    m_pVolumeWidget->OpenSound();
}

void VolumeButton::CloseSound()
{
    m_pVolumeWidget->CloseSound();
}

bool VolumeButton::IsSoundOpened() const
{
    return m_pVolumeWidget->IsSoundOpened();
}

void VolumeButton::SetOpenSoundIcon(const QIcon &icon)
{
    m_iconOpen = icon;
    OnSoundOpenedChanged(IsSoundOpened());
}

QIcon VolumeButton::GetOpenSoundIcon() const
{
    return m_iconOpen;
}

void VolumeButton::SetCloseSoundIcon(const QIcon &icon)
{
    m_iconClose = icon;
    OnSoundOpenedChanged(IsSoundOpened());
}

QIcon VolumeButton::GetCloseSoundIcon() const
{
    return m_iconClose;
}

void VolumeButton::PopupVolumeWidget()
{
    const QSize size = m_pVolumeWidget->size();
    // Centred above the button: for one 40 wide and a popup of 27 by 128 the offset is (6, -128).
    // GetAvailableGeometry() then settles the final place.
    const QPoint pos = mapToGlobal(QPoint((width() - size.width()) / 2, -size.height()));
    m_pVolumeWidget->move(GetAvailableGeometry(QRect(pos, size), this).topLeft());
    m_pVolumeWidget->show();
}

void VolumeButton::OnSoundOpenedChanged(bool bOpened)
{
    if (!m_pVolumeWidget)
        return;
    const QIcon &icon = bOpened ? m_iconOpen : m_iconClose;
    // Without an icon of its own the button borrows the popup's current one, so the popup must
    // have refreshed its icon before this runs.
    setIcon(icon.isNull() ? m_pVolumeWidget->GetSoundBtnIcon() : icon);
}

void VolumeButton::OnSoundBtnClicked()
{
    // A click on the popup's sound button only announces the opposite state. State and icons
    // change when OpenSound() or CloseSound() is called, which emits the same signal once more.
    emit SignalSoundOpened(!IsSoundOpened());
}

void VolumeButton::mousePressEvent(QMouseEvent *pEvent)
{
    const QPointer<VolumeButton> pAlive(this);
    QToolButton::mousePressEvent(pEvent);
    // The base class ignores buttons other than the left one; accepted here, they open the popup
    // too and do not go on to the parent.
    pEvent->accept();
    // A slot of pressed() may have deleted the button.
    if (!pAlive)
        return;
    PopupVolumeWidget();
    // The popup takes the release, so the button would stay down after the popup closes.
    setDown(false);
}

void VolumeButton::hideEvent(QHideEvent *pEvent)
{
    // The popup is a window of its own and would stay on screen when the button is hidden.
    m_pVolumeWidget->hide();
    QToolButton::hideEvent(pEvent);
}

} // namespace vorel
