/*
 * Draws one button as a row of segments, each as wide as its own text needs, and keeps the index
 * of the selected one. SetTextList measures the texts and fixes the widget's width; painting and
 * mouse releases then work from those widths. Both limit themselves to shownSegments(), so a count
 * that runs ahead of the texts draws and selects nothing extra.
 */
#include <vorel/Controls/SelfDrawnButton.h>

#include "Controls/Segments.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyleOptionButton>

#include <algorithm>
#include <numeric>

namespace vorel {

namespace {

constexpr int kTextPadding = 10;

// The widths rest on this fixed font, not on the widget's own.
QFontMetrics measuringMetrics()
{
    QFont font;
    font.setBold(false);
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(9);
    return QFontMetrics(font);
}

} // namespace

SelfDrawnButton::SelfDrawnButton(QWidget *parent)
    : PushButton(parent)
{}

SelfDrawnButton::SelfDrawnButton(int count, QWidget *parent, DrawType type)
    : PushButton(parent)
    , m_eDrawType(type)
    , m_iCount(count)
{}

SelfDrawnButton::~SelfDrawnButton() = default;

void SelfDrawnButton::SetTextList(const QStringList &texts)
{
    m_texts = texts;
    m_widths.clear();
    const QFontMetrics metrics = measuringMetrics();
    // Only the first m_iCount texts are measured, so the count has to be set before the texts.
    const int iMeasured = std::min(std::max(m_iCount, 0), m_texts.size());
    for (int i = 0; i < iMeasured; ++i)
        m_widths.append(metrics.horizontalAdvance(m_texts.at(i)) + kTextPadding);
    // Two texts 30 and 40 wide give widths 40 and 50 and a fixed width of 102.
    fixWidth(iMeasured);
}

QString SelfDrawnButton::GetCurSelText()
{
    return GetButtonText(m_iCurIndex);
}

QString SelfDrawnButton::GetButtonText(int index)
{
    return m_texts.value(index);
}

int SelfDrawnButton::GetCurIndex() const
{
    return m_iCurIndex;
}

void SelfDrawnButton::SetCurIndex(int index)
{
    // Repaints even for the same index; the signal is sent only for a real change.
    update();
    if (index == m_iCurIndex)
        return;
    m_iCurIndex = index;
    emit SignalCurChanged();
}

void SelfDrawnButton::SetCurShowCount(int count)
{
    if (count == m_iCount)
        return;
    m_iCount = count;
    // Goes back to the first segment without SignalCurChanged.
    m_iCurIndex = 0;
    // Guards the summing in fixWidth(), which must not run past the measured widths.
    if (m_widths.size() < count)
        return;
    fixWidth(count);
    update();
}

void SelfDrawnButton::SetButtonCount(int count)
{
    m_iCount = count;
}

void SelfDrawnButton::SetDrawType(DrawType type)
{
    m_eDrawType = type;
}

void SelfDrawnButton::initStyleOption(QStyleOptionButton *option) const
{
    detail::initSegmentOption(option, this);
}

// Only segments with a measured width and a text exist for painting and clicking.
int SelfDrawnButton::shownSegments() const
{
    return std::max(0, std::min({m_iCount, m_widths.size(), m_texts.size()}));
}

void SelfDrawnButton::fixWidth(int iCount)
{
    iCount = std::max(iCount, 0);
    const int iSum = std::accumulate(m_widths.cbegin(), m_widths.cbegin() + iCount, 0);
    // Counts one gap per segment, the last included.
    setFixedWidth(detail::kSegmentGap * iCount + iSum);
}

void SelfDrawnButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QList<QRect> segments = detail::measuredSegments(m_widths.mid(0, shownSegments()), height());
    detail::paintSegments(this, option, segments, m_texts, [this](int i) {
        switch (m_eDrawType) {
        case DrawCurrentAndBefore:
            return i <= m_iCurIndex ? detail::SegmentMark::On : detail::SegmentMark::Off;
        case DrawCurrent:
            return i == m_iCurIndex ? detail::SegmentMark::On : detail::SegmentMark::Off;
        }
        // A draw type other than these two keeps the widget's own state on every segment.
        return detail::SegmentMark::Keep;
    });
}

void SelfDrawnButton::mouseReleaseEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() != Qt::LeftButton) {
        pEvent->ignore();
        return;
    }
    // The release never reaches QPushButton, so no clicked() comes; only the pressed look is taken back.
    setDown(false);
    update();
    const int iSegment =
        detail::segmentAt(detail::measuredSegments(m_widths.mid(0, shownSegments()), height()), pEvent->pos());
    // A release in a gap gives -1 and keeps the selection.
    if (iSegment >= 0)
        SetCurIndex(iSegment);
}

} // namespace vorel
