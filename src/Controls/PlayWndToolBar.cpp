/*
 * Lays out a row of tool widgets and moves those that do not fit into a popup behind an extend
 * button. layoutAll() runs when the bar is shown or its width changes: it empties the three rows,
 * lets getTurningIndex() fill the bar, and has fillPopupRow() put the rest into the popup, left
 * widgets in the bottom row and right ones in the top row. The lists hold guarded pointers, so a
 * widget deleted elsewhere drops out at the next layout. The popup closes when it loses the focus
 * or the mouse leaves it.
 */
#include <vorel/Controls/PlayWndToolBar.h>

#include "ui_PlayWndToolBar.h"

#include <vorel/Common/Placement.h>

#include <QCursor>
#include <QResizeEvent>

namespace vorel {

namespace {

// Room kept free at the bar's right end and at both ends of each popup row.
constexpr int kReserve = 18;
constexpr int kBarHeight = 26;
constexpr int kOneRowHeight = 31;
constexpr int kTwoRowHeight = 57;

QList<QWidget *> liveWidgets(const QList<QPointer<QWidget>> &widgets)
{
    QList<QWidget *> live;
    for (QWidget *pWidget : widgets) {
        if (pWidget)
            live.append(pWidget);
    }
    return live;
}

QList<QPointer<QWidget>> guarded(const QList<QWidget *> &widgets)
{
    QList<QPointer<QWidget>> list;
    for (QWidget *pWidget : widgets)
        list.append(pWidget);
    return list;
}

// Takes every item out of the row without deleting the widgets or the spacers that the form keeps.
void emptyRow(QLayout *pRow)
{
    while (QLayoutItem *pItem = pRow->takeAt(0)) {
        // takeAt() hands over the item that addWidget() made, so it is freed here; deleting it
        // leaves its widget alone. A spacer is kept, because the next layout adds it again.
        if (pItem->widget())
            delete pItem;
    }
}

} // namespace

PlayWndToolBar::PlayWndToolBar(QWidget *parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<Ui::PlayWndToolBarUi>())
{
    m_pUi->setupUi(this);
    m_pExtendWnd = new QFrame(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The form places this frame inside the bar; here it leaves the grid and becomes the content
    // of the popup window.
    m_pUi->gridLayout->removeWidget(m_pUi->m_pFrameExtend);
    m_pUi->m_pFrameExtend->setParent(m_pExtendWnd);
    m_pUi->m_pFrameExtend->move(0, 0);
    m_pExtendWnd->installEventFilter(this);
    m_pExtendWnd->setMouseTracking(true);
    m_pUi->m_pFrameToolBtns->setMouseTracking(true);
    connect(m_pUi->m_pBtnExtend, &QToolButton::clicked, this, &PlayWndToolBar::showExtendWnd);
}

PlayWndToolBar::~PlayWndToolBar() = default;

// Only stores the lists. The widgets reach the rows at the next layoutAll(), which a show or a
// change of width brings.
void PlayWndToolBar::addWidgets(const QList<QWidget *> &left, const QList<QWidget *> &right)
{
    m_leftWidgets = guarded(left);
    m_rightWidgets = guarded(right);
}

void PlayWndToolBar::addWidgets(Side side, const QList<QWidget *> &widgets)
{
    if (side == Left)
        m_leftWidgets = guarded(widgets);
    else if (side == Right)
        m_rightWidgets = guarded(widgets);
}

void PlayWndToolBar::addExtraWidgets(Side side, QWidget *widget)
{
    if (!widget)
        return;
    // Extra widgets go to the outer ends: before the first on the left, after the last on the
    // right.
    if (side == Left)
        m_leftWidgets.prepend(widget);
    else if (side == Right)
        m_rightWidgets.append(widget);
}

void PlayWndToolBar::setToolBarContentsMargins(int left, int top, int right, int bottom)
{
    m_pUi->m_pToolBarLayout->setContentsMargins(left, top, right, bottom);
}

void PlayWndToolBar::hideExtendWnd()
{
    m_pExtendWnd->hide();
}

bool PlayWndToolBar::isMouseEnterExtend()
{
    // The popup is a window, so its geometry() is in screen coordinates, as is the cursor
    // position.
    return m_pExtendWnd->isActiveWindow() && m_pExtendWnd->geometry().contains(QCursor::pos());
}

void PlayWndToolBar::clearRows()
{
    emptyRow(m_pUi->hlayoutToolBtns);
    emptyRow(m_pUi->hlayoutExtendTop);
    emptyRow(m_pUi->hlayoutExtendBottom);
}

// Fills the bar and returns the side and index of the first widget that belongs in the popup, or a
// default TurningPoint if all fit. A bar 218 wide has a limit of 200. Of four left widgets 60
// wide, three bring iUsed to 183 and the fourth would reach 244. With an extend button 20 wide,
// 183 + 20 is over the limit too, so the third is taken out again and the result is {Left, 2}.
PlayWndToolBar::TurningPoint PlayWndToolBar::getTurningIndex(const QList<QWidget *> &left,
                                                             const QList<QWidget *> &right)
{
    QHBoxLayout *pRow = m_pUi->hlayoutToolBtns;
    QToolButton *pExtend = m_pUi->m_pBtnExtend;
    const int iLimit = width() - kReserve;
    int iUsed = 0;

    // A left widget that would end exactly at the limit already overflows.
    for (int i = 0; i < left.size(); ++i) {
        const int iCandidate = iUsed + left.at(i)->width() + 1;
        if (iCandidate >= iLimit) {
            // The last widget that fitted makes room for the extend button.
            if (iUsed + pExtend->width() > iLimit && i > 0)
                pRow->removeWidget(left.at(--i));
            pRow->addItem(m_pUi->spacerToolBtns);
            pRow->addWidget(pExtend);
            pExtend->show();
            return {Left, i};
        }
        pRow->addWidget(left.at(i));
        iUsed = iCandidate;
    }

    // All left widgets fit; the spacer pushes the right ones to the far end. iUsed carries on,
    // since both sides share one limit.
    pRow->addItem(m_pUi->spacerToolBtns);
    for (int i = 0; i < right.size(); ++i) {
        const int iCandidate = iUsed + right.at(i)->width() + 1;
        if (iCandidate > iLimit) {
            if (iUsed + pExtend->width() + 1 > iLimit && i > 0)
                pRow->removeWidget(right.at(--i));
            pRow->addWidget(pExtend);
            pExtend->show();
            return {Right, i};
        }
        pRow->addWidget(right.at(i));
        iUsed = iCandidate;
    }
    return {};
}

// Returns the width that the row needs, from minimum widths: two widgets of 30 give 18 + 31 + 31 =
// 80. A row without widgets gives just kReserve, by which layoutAll() tells that it is empty.
int PlayWndToolBar::fillPopupRow(const QList<QWidget *> &widgets, int iFrom, Side side)
{
    QHBoxLayout *pRow = side == Left ? m_pUi->hlayoutExtendBottom : m_pUi->hlayoutExtendTop;
    int iWidth = kReserve;
    for (int i = iFrom; i < widgets.size(); ++i) {
        pRow->addWidget(widgets.at(i));
        iWidth += widgets.at(i)->minimumSize().width() + 1;
    }
    pRow->addItem(side == Left ? m_pUi->spacerExtendBottom : m_pUi->spacerExtendTop);
    return iWidth;
}

void PlayWndToolBar::layoutAll()
{
    // The turning index counts in these lists, which leave out deleted widgets, so fillPopupRow()
    // has to get the same ones and not the members.
    const QList<QWidget *> left = liveWidgets(m_leftWidgets);
    const QList<QWidget *> right = liveWidgets(m_rightWidgets);
    m_pUi->m_pBtnExtend->hide();
    m_pUi->m_pFrameExtendTop->setMaximumWidth(100000);
    m_iExtendWidth = 0;
    // The spacers are added again below and must be out of the rows by then: a layout deletes the
    // items it holds, so one held twice would be deleted twice.
    clearRows();

    const TurningPoint turning = getTurningIndex(left, right);
    setMinimumHeight(kBarHeight);
    if (turning.iIndex < 0) {
        // The popup rows stay empty; give their spacers back.
        m_pUi->hlayoutExtendTop->addItem(m_pUi->spacerExtendTop);
        m_pUi->hlayoutExtendBottom->addItem(m_pUi->spacerExtendBottom);
        return;
    }

    int iBottomWidth = kReserve;
    int iRightFrom = turning.iIndex;
    if (turning.side == Left) {
        m_pUi->m_pFrameExtendBottom->show();
        iBottomWidth = fillPopupRow(left, turning.iIndex, Left);
        // The bar was full before the first right widget had its turn, so all of them go to the
        // popup.
        iRightFrom = 0;
    } else {
        m_pUi->m_pFrameExtendBottom->hide();
        // Even in a hidden row the spacer goes back into its layout, which owns it and deletes it
        // in the end.
        m_pUi->hlayoutExtendBottom->addItem(m_pUi->spacerExtendBottom);
    }
    const int iTopWidth = fillPopupRow(right, iRightFrom, Right);

    m_iExtendWidth = qMax(iTopWidth, iBottomWidth);
    m_pUi->hlayoutExtendTop->setContentsMargins(9, 1, 9, 1);
    int iHeight = kOneRowHeight;
    // More than the reserve means that the bottom row holds at least one widget, so the popup
    // needs the height of two rows.
    if (iBottomWidth > kReserve) {
        m_pUi->hlayoutExtendBottom->setContentsMargins(9, 1, 9, 1);
        iHeight = kTwoRowHeight;
    }
    m_pUi->m_pFrameExtend->resize(m_iExtendWidth, iHeight);
    m_pExtendWnd->resize(m_pUi->m_pFrameExtend->size());
}

void PlayWndToolBar::showExtendWnd()
{
    // Without the focus the popup would get no FocusOut, one of the events by which eventFilter()
    // closes it.
    m_pExtendWnd->setFocus(Qt::MouseFocusReason);
    const QToolButton *pExtend = m_pUi->m_pBtnExtend;
    const QPoint corner = pExtend->mapTo(this, pExtend->rect().bottomRight());
    // Lines up the popup's right edge with that of the button, directly below it.
    const QPoint pos = mapToGlobal(QPoint(corner.x() - m_pExtendWnd->width(), corner.y()));

    QPoint target = pos;
    const QRect onScreen = GetAvailableGeometry(QRect(pos, m_pExtendWnd->size()), this);
    // Where it does not fit below, the popup opens above the bar.
    if (onScreen.topLeft() != pos)
        target = QPoint(onScreen.left(), onScreen.top() - height());
    m_pExtendWnd->move(target);
    m_pExtendWnd->show();
}

bool PlayWndToolBar::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != m_pExtendWnd)
        return QFrame::eventFilter(pWatched, pEvent);
    switch (pEvent->type()) {
    case QEvent::FocusOut:
        m_pExtendWnd->hide();
        return true;
    case QEvent::Leave:
        m_pExtendWnd->hide();
        // Gone towards the play window rather than back onto the bar.
        if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos()))
            hide();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

void PlayWndToolBar::resizeEvent(QResizeEvent *pEvent)
{
    QFrame::resizeEvent(pEvent);
    // What fits depends on the width alone, so a change of height needs no new layout.
    if (pEvent->size().width() != pEvent->oldSize().width())
        layoutAll();
}

void PlayWndToolBar::showEvent(QShowEvent *pEvent)
{
    QFrame::showEvent(pEvent);
    layoutAll();
}

void PlayWndToolBar::hideEvent(QHideEvent *)
{
    // Qt does not hide a child that is a window along with its parent, so the popup has to be
    // closed here.
    m_pExtendWnd->hide();
}

} // namespace vorel
