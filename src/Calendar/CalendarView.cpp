/*
 * Translates mouse, wheel and keyboard input on the day grid into dates and emits them as
 * requests. A press stores its cell, moves with the button down paint a provisional run from
 * there, and the release turns press and end into one date or an ordered range. Cursor keys go
 * through moveCursor(), which also emits a request and then reads back the current cell. Slots may
 * delete the view during a signal, so handlers that go on afterwards check a QPointer first. The
 * delegate at the end paints single cells and hands each to the calendar for its additions.
 */
#include "Calendar/CalendarView.h"

#include "Calendar/CalendarModel.h"

#include <vorel/Calendar/CalendarWidget.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace vorel {

// Builds the run as a partial first row, full rows between and a partial last row. With seven
// columns, row 2 column 5 to row 4 column 1 gives columns 5 to 6, then 0 to 6, then 0 to 1. An
// invalid end gives an empty selection.
QItemSelection detail::readingOrderRun(const QModelIndex &first, const QModelIndex &last)
{
    QItemSelection selection;
    if (!first.isValid() || !last.isValid())
        return selection;
    // On one row the press stays the top, whichever side the mouse is on.
    const bool bLastOnTop = last.row() < first.row();
    const QModelIndex top = bLastOnTop ? last : first;
    const QModelIndex bottom = bLastOnTop ? first : last;
    const QAbstractItemModel *pModel = first.model();
    const int iLastColumn = pModel->columnCount() - 1;

    // A single row needs its columns sorted, because a drag to the left has its end before its
    // start.
    if (top.row() == bottom.row()) {
        const int iLeft = qMin(top.column(), bottom.column());
        const int iRight = qMax(top.column(), bottom.column());
        selection.select(pModel->index(top.row(), iLeft), pModel->index(top.row(), iRight));
        return selection;
    }
    selection.select(top, pModel->index(top.row(), iLastColumn));
    for (int iRow = top.row() + 1; iRow < bottom.row(); ++iRow)
        selection.select(pModel->index(iRow, 0), pModel->index(iRow, iLastColumn));
    selection.select(pModel->index(bottom.row(), 0), bottom);
    return selection;
}

CalendarView::CalendarView(QWidget *parent)
    : QTableView(parent)
{
    // In this mode the press, move, release and key handlers pick nothing, so the grid stays
    // passive until its owner sets another mode.
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    // The focus cell follows the mouse over the shown month, so moves without a button must arrive too.
    viewport()->setMouseTracking(true);
}

QDate CalendarView::CurrentDate() const
{
    return DateOf(currentIndex());
}

CalendarModel *CalendarView::calendarModel() const
{
    return qobject_cast<CalendarModel *>(model());
}

QDate CalendarView::DateOf(const QModelIndex &index) const
{
    const CalendarModel *pModel = calendarModel();
    return pModel && index.isValid() ? pModel->DateForCell(index.row(), index.column()) : QDate();
}

QDate CalendarView::DateUnderMouse(const QPoint &pos) const
{
    const CalendarModel *pModel = calendarModel();
    if (!pModel)
        return {};
    const QDate date = DateOf(indexAt(pos));
    // Days outside the bounds count as no day at all, so they can neither be pressed nor end a
    // drag.
    if (!date.isValid() || date < pModel->GetMinimumDate() || date > pModel->GetMaximumDate())
        return {};
    return date;
}

void CalendarView::mousePressEvent(QMouseEvent *pEvent)
{
    const CalendarModel *pModel = calendarModel();
    if (!pModel) {
        QAbstractItemView::mousePressEvent(pEvent);
        return;
    }
    if (pEvent->button() != Qt::LeftButton || selectionMode() == NoSelection)
        return;

    // Cleared first, so a press that finds no valid cell cannot inherit permission to drag from an
    // earlier one.
    m_bPressedInShownMonth = false;
    const QDate date = DateUnderMouse(pEvent->pos());
    if (!date.isValid()) {
        m_bPressed = false;
        m_pressIndex = QModelIndex();
        pEvent->ignore();
    } else {
        m_bPressed = true;
        const QModelIndex cell = pModel->IndexForDate(date);
        if (cell.isValid()) {
            m_pressIndex = cell;
            m_bPressedInShownMonth = date.month() == pModel->GetShownMonth();
            // NoUpdate moves the focus cell and leaves the selection alone; a plain click is
            // reported on release.
            selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
        }
    }
    // Until the mouse moves, the drag ends where it began.
    m_dragEndIndex = m_pressIndex;
}

void CalendarView::mouseMoveEvent(QMouseEvent *pEvent)
{
    const CalendarModel *pModel = calendarModel();
    if (!pModel || selectionMode() == NoSelection) {
        QAbstractItemView::mouseMoveEvent(pEvent);
        return;
    }
    const QDate date = DateUnderMouse(pEvent->pos());
    // Over a day of another month nothing is repainted, so the run keeps the shape it had at the
    // last day of the shown month.
    if (!date.isValid() || date.month() != pModel->GetShownMonth())
        return;
    // With the button held the base class would start its own drag selection, which a release never ends
    // (the release does not reach it) and which in single selection shrinks the run to one cell.
    const bool bButtonHeld = pEvent->buttons() & Qt::LeftButton;
    const QModelIndex cell = pModel->IndexForDate(date);
    if (!cell.isValid()) {
        if (!bButtonHeld)
            QAbstractItemView::mouseMoveEvent(pEvent);
        return;
    }

    // The release clears m_pressIndex, which stops later moves without a button from painting a
    // run, although m_bPressedInShownMonth keeps its value.
    if (m_bPressedInShownMonth && m_pressIndex.isValid()) {
        // clear() drops the current cell along with the selection, so the current cell has to be
        // set again after the run is selected.
        selectionModel()->clear();
        selectionModel()->select(detail::readingOrderRun(m_pressIndex, cell), QItemSelectionModel::Select);
        m_dragEndIndex = cell.row() < m_pressIndex.row() ? QModelIndex(m_pressIndex) : cell;
    }
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    if (!bButtonHeld)
        QAbstractItemView::mouseMoveEvent(pEvent);
}

void CalendarView::mouseReleaseEvent(QMouseEvent *pEvent)
{
    if (!calendarModel()) {
        QAbstractItemView::mouseReleaseEvent(pEvent);
        return;
    }
    if (pEvent->button() != Qt::LeftButton || selectionMode() == NoSelection)
        return;

    // The press is copied and reset before any signal goes out, so a slot that re-enters or
    // deletes the view finds no half-finished drag.
    const bool bPressed = m_bPressed;
    const QDate pressed = DateOf(m_pressIndex);
    const QDate dragEnd = DateOf(m_dragEndIndex);
    m_bPressed = false;
    m_pressIndex = QModelIndex();
    if (!bPressed) {
        pEvent->ignore();
        return;
    }
    QDate date = DateUnderMouse(pEvent->pos());
    // A drag released over a day of another month ends at the last cell it painted.
    if (date.isValid() && date.month() != pressed.month())
        date = dragEnd;
    if (!date.isValid())
        return;

    QPointer<CalendarView> alive(this);
    // The flag is true while several cells are still selected, as after a click inside a range of
    // five days. The calendar then redraws even if the clicked day was already its selected date.
    if (date == pressed || !pressed.isValid())
        emit SignalChangeDate(date, selectionModel()->selectedIndexes().size() > 1);
    else
        emit SignalSelectDate(qMin(pressed, date), qMax(pressed, date));
    // Sent last, so a listener that closes the calendar on a click already has the new date.
    if (alive)
        emit SignalClicked(date);
}

void CalendarView::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    if (!calendarModel()) {
        QAbstractItemView::mouseDoubleClickEvent(pEvent);
        return;
    }
    // The first click has done its work; the second neither starts a drag nor picks again.
    if (selectionMode() != NoSelection)
        m_bPressed = false;
}

void CalendarView::wheelEvent(QWheelEvent *pEvent)
{
    const CalendarModel *pModel = calendarModel();
    if (!pModel) {
        QTableView::wheelEvent(pEvent);
        return;
    }
    // The angle comes in eighths of a degree and a usual wheel notch is 15 degrees: 120 / 8 / 15
    // is 1 step, and -240 gives -2, which moves two months forward.
    const int iSteps = pEvent->angleDelta().y() / 8 / 15;
    // Turning the wheel away from the user goes back in time.
    emit SignalShowDate(pModel->NavigationBase(CurrentDate()).addMonths(-iSteps));
}

void CalendarView::enterEvent(QEvent *pEvent)
{
    QPointer<CalendarView> alive(this);
    emit SignalEnterCalendar();
    if (alive)
        QTableView::enterEvent(pEvent);
}

void CalendarView::keyPressEvent(QKeyEvent *pEvent)
{
    static const QHash<int, CursorAction> actions = {
        {Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},         {Qt::Key_Left, MoveLeft},
        {Qt::Key_Right, MoveRight},   {Qt::Key_Home, MoveHome},         {Qt::Key_End, MoveEnd},
        {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
    };
    const auto action = actions.constFind(pEvent->key());
    // Keys without an entry, such as Tab or Escape, go to the base class, which can pass them on
    // to a parent.
    if (action == actions.constEnd() || !calendarModel() || selectionMode() == NoSelection) {
        QTableView::keyPressEvent(pEvent);
        return;
    }
    // The calendar has moved the selection and the current cell by the time moveCursor() returns, so there is
    // nothing left for the base class to do; and a slot may have deleted this view meanwhile.
    moveCursor(*action, pEvent->modifiers());
}

// Computes the wanted date and emits it instead of returning a target cell. The slot moves the
// current cell, so the returned index is the state after the request, or an invalid index if the
// view is gone.
QModelIndex CalendarView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const CalendarModel *pModel = calendarModel();
    if (!pModel)
        return QTableView::moveCursor(action, modifiers);
    if (selectionMode() == NoSelection)
        return currentIndex();

    // Without a current cell, as when the selected date lies off the page, the model supplies the
    // date to start from.
    QDate current = CurrentDate();
    if (!current.isValid())
        current = pModel->NavigationBase(current);
    // In a right-to-left layout later days lie to the left, so the left key adds a day: -iForward
    // is then 1.
    const int iForward = isRightToLeft() ? -1 : 1;
    QDate date;
    switch (action) {
    case MoveUp:
        date = current.addDays(-7);
        break;
    case MoveDown:
        date = current.addDays(7);
        break;
    case MoveLeft:
        date = current.addDays(-iForward);
        break;
    case MoveRight:
        date = current.addDays(iForward);
        break;
    case MoveHome:
        // Home and End go to the first and last day of the month, not to the ends of the row.
        date = QDate(current.year(), current.month(), 1);
        break;
    case MoveEnd:
        date = QDate(current.year(), current.month(), current.daysInMonth());
        break;
    case MovePageUp:
        // addMonths() cuts the day to the length of the target month, so 31 March goes back to 28
        // or 29 February.
        date = current.addMonths(-1);
        break;
    case MovePageDown:
        date = current.addMonths(1);
        break;
    default:
        return currentIndex();
    }

    QPointer<CalendarView> alive(this);
    // Passing true makes the calendar redraw and report the selection even when the date it ends
    // up with is the old one.
    emit SignalChangeDate(date, true);
    return alive ? currentIndex() : QModelIndex();
}

CalendarDelegate::CalendarDelegate(CalendarWidget *pCalendar, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_pCalendar(pCalendar)
{}

void CalendarDelegate::paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The standard painting, with the option filled once for it and for the calendar's own layer.
    QStyleOptionViewItem cellOption = option;
    initStyleOption(&cellOption, index);
    const QWidget *pWidget = cellOption.widget;
    // The view's own style is preferred, so a style or style sheet set on it also reaches the
    // cells.
    QStyle *pStyle = pWidget ? pWidget->style() : QApplication::style();
    pStyle->drawControl(QStyle::CE_ItemViewItem, &cellOption, pPainter, pWidget);
    // The tracked pointer turns null once the calendar is destroyed, and the cell then keeps its
    // standard look.
    if (m_pCalendar)
        m_pCalendar->paintCell(pPainter, cellOption, index);
}

} // namespace vorel
