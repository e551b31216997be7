/*
 * Extends the Qt slider with a value tooltip, a groove click that jumps to the clicked spot, and a
 * signal sent on release when the value has changed since the press. mousePressEvent records the
 * starting value that mouseReleaseEvent compares with.
 */
#include <vorel/Controls/Slider.h>

#include <vorel/Common/ToolTip.h>

#include <QCursor>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace vorel {

Slider::Slider(QWidget *parent)
    : Slider(Qt::Vertical, parent)
{}

Slider::Slider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
    // Queued, so that the tip shows the value that the whole change, snapping included, came to rest on.
    connect(this, &QSlider::valueChanged, this, &Slider::OnShowToolTip, Qt::QueuedConnection);
}

Slider::~Slider() = default;

void Slider::SetToolTipVisible(bool visible)
{
    m_bToolTipVisible = visible;
}

void Slider::OnShowToolTip(int iValue)
{
    ShowTipText(QString::number(iValue));
}

void Slider::ShowTipText(const QString &strText)
{
    // Changes made by code while the pointer is elsewhere show no tip.
    if (m_bToolTipVisible && underMouse())
        ToolTip::ShowText(QCursor::pos(), strText, this, QRect());
}

int Slider::GetPick(const QPoint &pt) const
{
    return orientation() == Qt::Horizontal ? pt.x() : pt.y();
}

int Slider::PixelPosToRangeValue(int pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const bool bHorizontal = orientation() == Qt::Horizontal;
    const int iGrooveStart = bHorizontal ? groove.x() : groove.y();
    // The handle's leading edge can travel only the groove's length less the handle's. With a
    // groove of 110 starting at 0, a handle of 10 and a range of 0 to 100, position 56 gives 56.
    const int iSpan = bHorizontal ? groove.width() - handle.width() : groove.height() - handle.height();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pos - iGrooveStart, iSpan, option.upsideDown);
}

void Slider::mousePressEvent(QMouseEvent *pEvent)
{
    const auto pageButtons = Qt::MouseButtons(style()->styleHint(QStyle::SH_Slider_PageSetButtons, nullptr, this));
    const bool bOtherButtons = (pEvent->buttons() & ~pEvent->button()) != Qt::NoButton;
    if (minimum() == maximum() || bOtherButtons || !(pageButtons & pEvent->button())) {
        pEvent->ignore();
        return;
    }
    // Taken before the jump below, which would otherwise become the starting value.
    m_iPressValue = value();

    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto hit = style()->hitTestComplexControl(QStyle::CC_Slider, &option, pEvent->pos(), this);
    // Anything but the groove, such as the handle, stays with QSlider, which runs the drag.
    if (hit != QStyle::SC_SliderGroove) {
        QSlider::mousePressEvent(pEvent);
        return;
    }
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // Subtracting this centres the handle under the pointer.
    const QPoint toCentre = handle.center() - handle.topLeft();
    setSliderPosition(PixelPosToRangeValue(GetPick(pEvent->pos() - toCentre)));
    pEvent->accept();
}

void Slider::mouseReleaseEvent(QMouseEvent *pEvent)
{
    QSlider::mouseReleaseEvent(pEvent);
    // Checked after the base class, whose sliderReleased() may lead a receiver to change the value
    // again.
    if (value() != m_iPressValue)
        emit SignalValueChangedReleased(value());
}

void Slider::enterEvent(QEvent *pEvent)
{
    OnShowToolTip(value());
    QSlider::enterEvent(pEvent);
}

} // namespace vorel
