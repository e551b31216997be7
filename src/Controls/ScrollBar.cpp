/*
 * Builds horizontal and vertical scroll bars that each carry two extra page buttons as hidden
 * children. Both classes follow one pattern: the constructor makes and connects the buttons, a
 * resize moves them to the far end, and a click runs the slider's own page step action. Value
 * changes therefore take the same path as ordinary paging and stay within the range.
 */
#include <vorel/Controls/HorScrollBar.h>
#include <vorel/Controls/ScrollBar.h>
#include <vorel/Controls/ToolButton.h>
#include <vorel/Controls/VerScrollBar.h>

namespace vorel {
namespace {

/// A hidden page button of a scroll bar, its child.
ToolButton *makePageButton(QScrollBar *pBar, const char *szObjectName)
{
    auto *pButton = new ToolButton(pBar);
    pButton->setObjectName(szObjectName);
    // A child made before its parent is shown would otherwise appear together with it.
    pButton->hide();
    return pButton;
}

/// Moves the two buttons, at their own sizes, to the far end of the bar: side by side at the right end of a
/// horizontal bar, one above the other at the bottom of a vertical one, the first before the second.
void placePageButtons(Qt::Orientation orientation, QSize barSize, ToolButton *pFirst, ToolButton *pSecond)
{
    if (orientation == Qt::Horizontal) {
        // On a bar 200 wide with buttons 15 wide, the first goes to 170 and the second to 185.
        pFirst->move(barSize.width() - pFirst->width() - pSecond->width(), 0);
        // right() is the last pixel inside the first button, hence the added one; the first must
        // already be moved.
        pSecond->move(pFirst->geometry().right() + 1, 0);
    } else {
        pFirst->move(0, barSize.height() - pFirst->height() - pSecond->height());
        pSecond->move(0, pFirst->geometry().bottom() + 1);
    }
}

} // namespace

ScrollBar::ScrollBar(QWidget *parent)
    : QScrollBar(parent)
{}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{}

ScrollBar::~ScrollBar() = default;

HorScrollBar::HorScrollBar(QWidget *parent)
    : ScrollBar(Qt::Horizontal, parent)
    , m_pLeftToolButton(makePageButton(this, "m_pLeftToolButton"))
    , m_pRightToolButton(makePageButton(this, "m_pRightToolButton"))
{
    connect(m_pLeftToolButton, &ToolButton::clicked, this, &HorScrollBar::OnLeftPageBtnClicked);
    connect(m_pRightToolButton, &ToolButton::clicked, this, &HorScrollBar::OnRightPageBtnClicked);
}

HorScrollBar::~HorScrollBar() = default;

void HorScrollBar::resizeEvent(QResizeEvent *pEvent)
{
    ScrollBar::resizeEvent(pEvent);
    // Button positions are worked out only on a resize, using the sizes the buttons have then.
    placePageButtons(Qt::Horizontal, size(), m_pLeftToolButton, m_pRightToolButton);
}

void HorScrollBar::sliderChange(SliderChange change)
{
    ScrollBar::sliderChange(change);
}

void HorScrollBar::OnLeftPageBtnClicked()
{
    // Lowers the value by pageStep(), stopping at the minimum: a value of 5 with a step of 10 and
    // a minimum of 0 becomes 0.
    triggerAction(SliderPageStepSub);
}

void HorScrollBar::OnRightPageBtnClicked()
{
    triggerAction(SliderPageStepAdd);
}

VerScrollBar::VerScrollBar(QWidget *parent)
    : ScrollBar(Qt::Vertical, parent)
    , m_pPreToolButton(makePageButton(this, "m_pPreToolButton"))
    , m_pNextToolButton(makePageButton(this, "m_pNextToolButton"))
{
    connect(m_pPreToolButton, &ToolButton::clicked, this, &VerScrollBar::OnPrePageBtnClicked);
    connect(m_pNextToolButton, &ToolButton::clicked, this, &VerScrollBar::OnNextPageBtnClicked);
}

VerScrollBar::~VerScrollBar() = default;

void VerScrollBar::resizeEvent(QResizeEvent *pEvent)
{
    ScrollBar::resizeEvent(pEvent);
    placePageButtons(Qt::Vertical, size(), m_pPreToolButton, m_pNextToolButton);
}

void VerScrollBar::sliderChange(SliderChange change)
{
    ScrollBar::sliderChange(change);
}

void VerScrollBar::OnPrePageBtnClicked()
{
    triggerAction(SliderPageStepSub);
}

void VerScrollBar::OnNextPageBtnClicked()
{
    // Raises the value by pageStep(), stopping at the maximum.
    triggerAction(SliderPageStepAdd);
}

} // namespace vorel
