/*
 * The popup behind the volume button, holding the sound state and, in its slider, the volume. A
 * change of state refreshes the icon and the slider before it is signalled. Slider moves and
 * clicks on the sound button are passed on as signals; a click does not change the state here. A
 * press outside closes the popup.
 */
#include "Controls/VolumeWidget.h"

#include "ui_VolumeWidget.h"

#include <vorel/Common/Pixmaps.h>
#include <vorel/Controls/VolumeButton.h>

#include <QMouseEvent>
#include <QSignalBlocker>

namespace vorel {

VolumeWidget::VolumeWidget(VolumeButton *parent)
    : QFrame(parent, Qt::Popup)
    , m_pUi(std::make_unique<Ui::VolumeWidgetUi>())
{
    m_pUi->setupUi(this);
    // As a window it would not take over the parent's font and palette without this.
    setAttribute(Qt::WA_WindowPropagation);
    setFixedSize(27, 128);
    connect(m_pUi->m_pVolumeSlider, &QSlider::valueChanged, this, &VolumeWidget::SignalVolumeValueChanged);
    connect(m_pUi->m_pVolumnBtn, &QToolButton::clicked, this, &VolumeWidget::SignalSoundBtnClicked);
}

VolumeWidget::~VolumeWidget() = default;

void VolumeWidget::OpenSound()
{
    SetSoundOpened(true);
}

void VolumeWidget::CloseSound()
{
    SetSoundOpened(false);
}

void VolumeWidget::SetSoundOpened(bool bOpened)
{
    if (m_bSoundOpened == bOpened)
        return;
    m_bSoundOpened = bOpened;
    // Refreshed before the signal, because the volume button may fetch the new icon through
    // GetSoundBtnIcon() in its slot.
    UpdateSoundState();
    emit SignalSoundOpened(bOpened);
}

bool VolumeWidget::IsSoundOpened() const
{
    return m_bSoundOpened;
}

void VolumeWidget::SetVolumeValue(int iValue)
{
    m_pUi->m_pVolumeSlider->setValue(iValue);
}

int VolumeWidget::GetVolumeValue() const
{
    return m_pUi->m_pVolumeSlider->value();
}

void VolumeWidget::SetOpenSoundIcon(const QIcon &icon)
{
    m_iconOpen = icon;
    UpdateSoundState();
}

QIcon VolumeWidget::GetOpenSoundIcon() const
{
    return m_iconOpen;
}

void VolumeWidget::SetCloseSoundIcon(const QIcon &icon)
{
    m_iconClose = icon;
    UpdateSoundState();
}

QIcon VolumeWidget::GetCloseSoundIcon() const
{
    return m_iconClose;
}

QIcon VolumeWidget::GetSoundBtnIcon() const
{
    return m_pUi->m_pVolumnBtn->icon();
}

void VolumeWidget::UpdateSoundState()
{
    m_pUi->m_pVolumnBtn->setIcon(m_bSoundOpened ? m_iconOpen : m_iconClose);
    // The slider keeps its value while sound is off, and SetVolumeValue() still changes it.
    m_pUi->m_pVolumeSlider->setEnabled(m_bSoundOpened);
}

void VolumeWidget::OnVolumeValueChanged(int iValue)
{
    // Unlike SetVolumeValue(), this does not send the value back out as
    // SignalVolumeValueChanged().
    const QSignalBlocker blocker(m_pUi->m_pVolumeSlider);
    m_pUi->m_pVolumeSlider->setValue(iValue);
}

void VolumeWidget::OnVolumeRangeChanged(int iMin, int iMax)
{
    // Not blocked: at a value of 80, a new range of 0 to 50 moves the slider to 50 and emits that.
    m_pUi->m_pVolumeSlider->setRange(iMin, iMax);
}

void VolumeWidget::mousePressEvent(QMouseEvent *pEvent)
{
    // The press that closes the popup over the button must not reach the button and open it again.
    const QWidget *pButton = parentWidget();
    if (pButton && QRect(pButton->mapToGlobal(QPoint(0, 0)), pButton->size()).contains(pEvent->globalPos()))
        setAttribute(Qt::WA_NoMouseReplay);
    // The base class closes a popup on a press outside it, so the attribute has to be set before
    // this call.
    QFrame::mousePressEvent(pEvent);
}

void VolumeWidget::resizeEvent(QResizeEvent *pEvent)
{
    QFrame::resizeEvent(pEvent);
    // A mask does not follow the size, so it is built anew at each resize.
    setMask(RoundedRect(rect(), 2));
}

} // namespace vorel
