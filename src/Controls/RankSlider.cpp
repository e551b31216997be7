/*
 * Turns a slider into a choice among named ranks spread evenly over its value range. Value changes
 * from the user or from code arrive at OnUpdateRank, which snaps the value to the nearest rank's
 * value and then reports a new rank; OnSetRankValue sets a rank directly. Snapping is done with
 * signals blocked, so the slots are not entered again. The current rank, not the raw value,
 * decides whether SignalRankChanged is emitted.
 */
#include <vorel/Controls/RankSlider.h>

#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>

namespace vorel {

RankSlider::RankSlider(QWidget *parent)
    : RankSlider(Qt::Vertical, parent)
{}

RankSlider::RankSlider(Qt::Orientation orientation, QWidget *parent)
    : Slider(orientation, parent)
{
    connect(this, &QSlider::sliderPressed, this, &RankSlider::OnUpdateRank);
    connect(this, &QSlider::sliderReleased, this, &RankSlider::OnUpdateRank);
    connect(this, &QSlider::valueChanged, this, &RankSlider::OnRankValueChanged);
}

RankSlider::~RankSlider() = default;

void RankSlider::SetTickStrings(const QStringList &ticks)
{
    // RankValue() divides by the number of names less one, so a list of fewer than two is refused.
    if (ticks.size() < 2)
        return;
    setTickPosition(QSlider::TicksBelow);
    m_tickStrings = ticks;
    OnSetRankValue(0);
}

void RankSlider::SetTextPosition(TextPosition position)
{
    m_textPosition = position;
}

QString RankSlider::GetCurTickString() const
{
    return m_tickStrings.value(m_iCurRank);
}

QColor RankSlider::GetTextColor() const
{
    return m_colorText;
}

void RankSlider::SetTextColor(const QColor &color)
{
    m_colorText = color;
}

void RankSlider::OnSetRankValue(int iRankValue)
{
    if (iRankValue == m_iCurRank || iRankValue < 0 || iRankValue >= m_tickStrings.size())
        return;
    SetValueQuietly(RankValue(iRankValue));
    SetRank(iRankValue);
}

void RankSlider::OnUpdateRank()
{
    if (m_tickStrings.isEmpty())
        return;
    const int iValue = GetNearRankValue(value());
    SetValueQuietly(iValue);
    const int iRank = GetRankByValue(iValue);
    if (iRank >= 0 && iRank != m_iCurRank)
        SetRank(iRank);
}

void RankSlider::OnRankValueChanged(int)
{
    // During a drag the handle moves freely; sliderReleased() snaps it at the end.
    if (!isSliderDown())
        OnUpdateRank();
}

void RankSlider::OnShowToolTip(int iValue)
{
    // The value may lie between ranks, so it is snapped here again; -1 means there are no names.
    const int iRank = GetRankByValue(GetNearRankValue(iValue));
    if (iRank >= 0)
        ShowTipText(m_tickStrings.at(iRank));
}

int RankSlider::RankValue(int iRank) const
{
    // In 64 bits: the rank times the whole range overflows int for wide ranges.
    const qint64 iSpan = qint64(maximum()) - minimum();
    // With a range of 0 to 100 and four names the ranks lie at 0, 33, 66 and 100.
    return int(minimum() + qint64(iRank) * iSpan / (m_tickStrings.size() - 1));
}

int RankSlider::GetNearRankValue(int iValue) const
{
    if (m_tickStrings.isEmpty())
        return -1;
    int iBelow = RankValue(0);
    for (int iRank = 1; iRank < m_tickStrings.size(); ++iRank) {
        const int iAbove = RankValue(iRank);
        // For ranks at 33 and 66, a value of 50 is 17 above one and 16 below the other, so 66 is
        // taken; a tie also goes up.
        if (iAbove > iValue)
            return qint64(iValue) - iBelow < qint64(iAbove) - iValue ? iBelow : iAbove;
        iBelow = iAbove;
    }
    return iBelow;
}

int RankSlider::GetRankByValue(int iValue) const
{
    // On a range so narrow that ranks share a value, the lowest of them is returned.
    for (int iRank = 0; iRank < m_tickStrings.size(); ++iRank) {
        if (RankValue(iRank) == iValue)
            return iRank;
    }
    return -1;
}

void RankSlider::SetRank(int iRank)
{
    m_iCurRank = iRank;
    // Copied, and the slider guarded below, because a receiver of the first signal may change the
    // names or delete the slider.
    const QString strTick = m_tickStrings.at(iRank);
    const QPointer<RankSlider> pAlive(this);
    emit SignalRankChanged(iRank);
    if (pAlive)
        emit SignalRankChanged(strTick);
}

void RankSlider::SetValueQuietly(int iValue)
{
    // Receivers of valueChanged() outside the class do not hear of the snapped value either.
    const QSignalBlocker blocker(this);
    setValue(iValue);
}

void RankSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    if (m_tickStrings.size() > 2 && m_textPosition == TextBelow)
        PaintNames(painter, groove);

    // The names stand for the ticks, so the style draws none.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (isSliderDown()) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void RankSlider::PaintNames(QPainter &painter, const QRect &groove)
{
    // Saved so that the pen set for the names does not reach the style's drawing afterwards.
    painter.save();
    painter.setPen(m_colorText);
    const int iLast = m_tickStrings.size() - 1;
    const bool bHorizontal = orientation() == Qt::Horizontal;
    // paintEvent() calls this with more than two names only, so the divisor is at least 2.
    const int iStep = (bHorizontal ? groove.width() : groove.height()) / iLast;
    for (int iRank = 0; iRank <= iLast; ++iRank) {
        const QString &strName = m_tickStrings.at(iRank);
        QRect label = painter.boundingRect(rect(), Qt::AlignLeft, strName);
        if (bHorizontal) {
            const int x = groove.left() + iRank * iStep;
            // The labels end three pixels below the widget, so their descenders are clipped.
            label.moveBottom(rect().bottom() + 3);
            // The first and last names are aligned inwards from the groove's ends, the others are
            // centred on their rank.
            if (iRank == 0)
                label.moveLeft(x + 2);
            else if (iRank == iLast)
                label.moveRight(groove.right() - 4);
            else
                label.moveLeft(x - label.width() / 2);
        } else {
            const int y = groove.bottom() - iRank * iStep;
            label.moveRight(rect().right());
            if (iRank == iLast)
                label.moveTop(y);
            else if (iRank == 0)
                label.moveBottom(groove.bottom());
            else
                label.moveTop(y - label.height() / 2);
        }
        painter.drawText(QRectF(label), strName, QTextOption());
    }
    painter.restore();
}

} // namespace vorel
