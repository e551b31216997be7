#pragma once

#include <QDate>
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vorel {

class CalendarModel;
class CalendarWidget;

namespace detail {

/// The cells from `first` to `last` in reading order, one rectangle per row. Either end may come first.
QItemSelection readingOrderRun(const QModelIndex &first, const QModelIndex &last);

} // namespace detail

/// The day grid of a calendar. It turns presses, drags, the wheel and the cursor keys into date requests for
/// the calendar widget, which decides what is selected; only a drag paints its provisional range itself.
///
/// Only days within the model's bounds can be pressed. A drag that starts on a day of the shown month selects
/// the run of days, in reading order, between the pressed day and the mouse.
class CalendarView : public QTableView
{
    Q_OBJECT

public:
    explicit CalendarView(QWidget *parent = nullptr);

    /// Lays the cells out again after the page changed.
    // The public name that the calendar calls, not a misspelt override.
    void UpdateGeometries() { updateGeometries(); } // NOLINT(bugprone-virtual-near-miss)
    /// The date of the current cell; invalid without one.
    QDate CurrentDate() const;
    /// The page always fits: the day names must never scroll away.
    void scrollTo(const QModelIndex &, ScrollHint = EnsureVisible) override {}

Q_SIGNALS:
    /// The wheel turned: the month of that date is asked for.
    void SignalShowDate(QDate date);
    /// A click or a cursor key chose one date.
    void SignalChangeDate(QDate date, bool bMultiSelectedDate);
    /// After every accepted release.
    void SignalClicked(QDate date);
    /// A drag ended on another day than it began; the earlier date comes first.
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);
    void SignalEnterCalendar();

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void keyboardSearch(const QString &) override {}
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    CalendarModel *calendarModel() const;
    /// The date of the cell at the position when it can be picked; otherwise invalid.
    QDate DateUnderMouse(const QPoint &pos) const;
    QDate DateOf(const QModelIndex &index) const;

    bool m_bPressed = false;
    QPersistentModelIndex m_pressIndex;
    QPersistentModelIndex m_dragEndIndex;
    bool m_bPressedInShownMonth = false;
};

/// Paints a cell the standard way, then lets the calendar widget add its marks and week pictures.
class CalendarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CalendarDelegate(CalendarWidget *pCalendar, QObject *parent);

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPointer<CalendarWidget> m_pCalendar;
};

} // namespace vorel
