/*
 * Tests CalendarWidget through its inner table view: helpers turn a date into a cell and a mouse
 * position, input is sent there, and the signals, shown page, selected cells and pixels are
 * compared with expected values. Three states are kept apart throughout: the page shown, the
 * selected date or range, and the focused cell, which is the view's current index. Most input
 * tests start from makeCalendar, attach a signal log once the set-up is done and read it with
 * take. The date-to-cell arithmetic is done here independently, so a layout error in the calendar
 * cannot hide itself.
 */
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Calendar/CalendarWidget.h>
#include <vorel/Common/GuiTextCodec.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>

using vorel::CalendarWidget;
using vorel::struCalendarData;

namespace {

QTableView *viewOf(CalendarWidget &calendar)
{
    return calendar.findChild<QTableView *>("m_pView");
}

// EmptyDayNames still takes up a row, so NoHeader is the one format that moves the weeks up to row
// 0.
bool hasHeaderRow(CalendarWidget &calendar)
{
    return calendar.GetHorizontalHeaderFormat() != struCalendarData::NoHeader;
}

/// Where a date of the shown page sits, worked out from the calendar's rules rather than asked of it: the page
/// starts on the first weekday before the 1st, a whole week before it when the 1st is that weekday.
QModelIndex cellOf(CalendarWidget &calendar, const QDate &date)
{
    const QDate first(calendar.GetYearShown(), calendar.GetMonthShown(), 1);
    // Adding 7 keeps the remainder from going negative. For April 2020 with weeks from Monday, the
    // 1st is a Wednesday: (3 - 1 + 7) % 7 = 2, so the page starts on 30 March.
    int iLead = (first.dayOfWeek() - calendar.GetFirstDayOfWeek() + 7) % 7;
    // For March 2020 with weeks from Sunday the lead is (7 - 7 + 7) % 7 = 0, which becomes 7, so
    // the page starts on 23 February.
    if (iLead == 0)
        iLead = 7;
    // Days from the page's first cell; the date must lie on the shown page. On the March 2020 page
    // from Sunday, the 10th is 16 days after 23 February, so it sits in week 16 / 7 = 2 and column
    // 16 % 7 = 2, which is row 3 below the header.
    const int iPosition = int(first.addDays(-iLead).daysTo(date));
    return viewOf(calendar)->model()->index((hasHeaderRow(calendar) ? 1 : 0) + iPosition / 7, iPosition % 7);
}

QPoint posOf(CalendarWidget &calendar, const QDate &date)
{
    // visualRect gives viewport coordinates, so positions from here fit events sent to gridOf, not
    // to the view or the calendar. They hold only until the page turns.
    return viewOf(calendar)->visualRect(cellOf(calendar, date)).center();
}

QWidget *gridOf(CalendarWidget &calendar)
{
    // An item view takes its mouse and wheel events on the viewport, whereas pressKey sends keys
    // to the view itself.
    return viewOf(calendar)->viewport();
}

void clickDate(CalendarWidget &calendar, const QDate &date)
{
    QTest::mouseClick(gridOf(calendar), Qt::LeftButton, {}, posOf(calendar, date));
}

/// The texts of one row of the page, "_" for an empty cell.
QString rowText(CalendarWidget &calendar, int iRow)
{
    const QAbstractItemModel *pModel = viewOf(calendar)->model();
    QStringList texts;
    for (int iColumn = 0; iColumn < pModel->columnCount(); ++iColumn) {
        const QString strText = pModel->index(iRow, iColumn).data().toString();
        texts << (strText.isEmpty() ? "_" : strText);
    }
    return texts.join(' ');
}

/// The selected days of the page in reading order, as day numbers.
QString selectedDays(CalendarWidget &calendar)
{
    QModelIndexList selected = viewOf(calendar)->selectionModel()->selectedIndexes();
    // selectedIndexes promises no order. Model indexes compare by row and then by column, which
    // gives reading order.
    std::sort(selected.begin(), selected.end());
    QStringList days;
    for (const QModelIndex &index : selected)
        days << index.data().toString();
    return days.join(' ');
}

QString shownPage(CalendarWidget &calendar)
{
    // The month is padded to two digits, as in "2020-03"; wheelAndKeysMoveFromTheFocusedDay relies
    // on that when it reads the month back from the last two characters.
    return QString("%1-%2").arg(calendar.GetYearShown()).arg(calendar.GetMonthShown(), 2, 10, QChar('0'));
}

void pressKey(CalendarWidget &calendar, Qt::Key key)
{
    QTest::keyClick(viewOf(calendar), key);
}

/// A shown calendar on March 2020 with the 15th selected, weeks from Sunday.
std::unique_ptr<CalendarWidget> makeCalendar(const QDate &selected = {2020, 3, 15})
{
    auto pCalendar = std::make_unique<CalendarWidget>();
    pCalendar->SetFirstDayOfWeek(Qt::Sunday);
    pCalendar->SetSelectedDate(selected);
    pCalendar->show();
    // QVERIFY would expand to a plain return, which a function with a return value cannot use, so
    // a failed wait is only reported as a warning.
    if (!QTest::qWaitForWindowExposed(pCalendar.get()))
        qWarning("the calendar did not show");
    return pCalendar;
}

/// Deletes its target from inside the signal it is connected to, as a host's slot may.
class Deleter : public QObject
{
    Q_OBJECT

public:
    explicit Deleter(QWidget *pTarget)
        : m_pTarget(pTarget)
    {}

public slots:
    // Runs within the emission, since sender and receiver share a thread. If a later signal calls
    // it again, the pointer is null by then and deleting null does nothing.
    void deleteTarget() { delete m_pTarget.data(); }

private:
    QPointer<QWidget> m_pTarget;
};

} // namespace

// QtTest runs the private slots in the order they are declared, with initTestCase once before the
// rest. A slot that has a namesake ending in _data runs once for each row added there.
class CalendarWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pageLaysOutSixWeeks_data();
    void pageLaysOutSixWeeks();
    void headerRowFollowsItsFormat();
    void modelPassesTheTester();
    void pageFitsWithoutScrolling();

    void clickPicksADay();
    void dragPicksARange_data();
    void dragPicksARange();
    void daysOutsideTheBoundsCannotBePicked();
    void daysOutsideTheBoundsAreGreyed();
    void wheelAndKeysMoveFromTheFocusedDay_data();
    void wheelAndKeysMoveFromTheFocusedDay();
    void navigationWithoutAFocusedDayStartsAtTheShownMonth_data();
    void navigationWithoutAFocusedDayStartsAtTheShownMonth();
    void invalidDatesNeverMoveThePage();

    void boundsMoveTheSelectionQuietly();
    void navigationStopsAtTheBounds();
    void setSelectedDateRules();
    void rangeIsStoredAsGiven();

    void dayMarksKeepOneColourPerDate();
    void dayMarkIsACornerTriangle();
    void propertiesAndStyleHooks();
    void hostMayDeleteTheCalendarFromAnySignal_data();
    void hostMayDeleteTheCalendarFromAnySignal();
};

void CalendarWidgetTest::initTestCase()
{
    // The expected day letters and month names are English, so the locale is set before the first
    // calendar is built.
    vorel::InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

void CalendarWidgetTest::pageLaysOutSixWeeks_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<bool>("otherDays");
    QTest::addColumn<QString>("firstWeek");
    QTest::addColumn<QString>("lastWeek");

    // 2020-03-01 is a Sunday, 2020-04-01 a Wednesday.
    QTest::newRow("month begins on the first weekday")
        << QDate(2020, 3, 1) << Qt::Sunday << true << "23 24 25 26 27 28 29"
        << "29 30 31 1 2 3 4";
    // The last week starts 35 days after the first cell: 30 March plus 35 days is 4 May.
    QTest::newRow("week from Monday, 1st on a Wednesday")
        << QDate(2020, 4, 1) << Qt::Monday << true << "30 31 1 2 3 4 5"
        << "4 5 6 7 8 9 10";
    // Same page as the row above: the two March days go blank, and so does the whole last week,
    // which lies in May.
    QTest::newRow("other months' days hidden") << QDate(2020, 4, 1) << Qt::Monday << false << "_ _ 1 2 3 4 5"
                                               << "_ _ _ _ _ _ _";
    // 1 February 2020 is itself a Saturday, so a whole week comes before it: the page starts on 25
    // January and its last row on 29 February.
    QTest::newRow("leap February from Saturday") << QDate(2020, 2, 1) << Qt::Saturday << true << "25 26 27 28 29 30 31"
                                                 << "29 1 2 3 4 5 6";
}

void CalendarWidgetTest::pageLaysOutSixWeeks()
{
    QFETCH(QDate, month);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(bool, otherDays);
    QFETCH(QString, firstWeek);
    QFETCH(QString, lastWeek);

    CalendarWidget calendar;
    calendar.SetFirstDayOfWeek(firstDay);
    calendar.SetOtherDayShown(otherDays);
    calendar.SetSelectedDate(month);

    // One row of day names and six weeks, so the first week is row 1 and the last is row 6.
    QCOMPARE(viewOf(calendar)->model()->rowCount(), 7);
    QCOMPARE(rowText(calendar, 1), firstWeek);
    QCOMPARE(rowText(calendar, 6), lastWeek);
    // Hidden days still have their cells: they can be selected as part of a range.
    const Qt::ItemFlags pickable = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The mask keeps just the two flags of interest, and both must be set; further flags on the
    // cell do not matter.
    QCOMPARE(viewOf(calendar)->model()->index(1, 0).flags() & pickable, pickable);
}

void CalendarWidgetTest::headerRowFollowsItsFormat()
{
    CalendarWidget calendar;
    calendar.SetFirstDayOfWeek(Qt::Monday);
    calendar.SetSelectedDate(QDate(2020, 4, 1));
    const QAbstractItemModel *pModel = viewOf(calendar)->model();
    QCOMPARE(rowText(calendar, 0), "M T W T F S S");
    // With weeks from Monday, column 5 is Saturday, whose name is drawn in red.
    QCOMPARE(pModel->index(0, 5).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    calendar.SetHorizontalHeaderFormat(struCalendarData::EmptyDayNames);
    QCOMPARE(pModel->rowCount(), 7);
    QCOMPARE(rowText(calendar, 0), "_ _ _ _ _ _ _");

    // Without the header row the first week moves up to row 0; bringing the header back must move
    // it down to row 1 again.
    calendar.SetHorizontalHeaderFormat(struCalendarData::NoHeader);
    QCOMPARE(pModel->rowCount(), 6);
    QCOMPARE(rowText(calendar, 0), "30 31 1 2 3 4 5");

    calendar.SetHorizontalHeaderFormat(struCalendarData::SingleLetterDayNames);
    QCOMPARE(pModel->rowCount(), 7);
    QCOMPARE(rowText(calendar, 0), "M T W T F S S");
    QCOMPARE(rowText(calendar, 1), "30 31 1 2 3 4 5");
}

void CalendarWidgetTest::modelPassesTheTester()
{
    auto pCalendar = makeCalendar();
    // The tester listens to the model's signals and checks its consistency as it changes, so it
    // has to be alive before the changes below. The QtTest mode turns what it finds into test
    // failures.
    QAbstractItemModelTester tester(viewOf(*pCalendar)->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Going to NoHeader and back removes and inserts a row, so both kinds of row change are
    // checked, from and to each of the two formats that have a header.
    pCalendar->SetHorizontalHeaderFormat(struCalendarData::NoHeader);
    pCalendar->SetHorizontalHeaderFormat(struCalendarData::EmptyDayNames);
    pCalendar->SetHorizontalHeaderFormat(struCalendarData::NoHeader);
    pCalendar->SetHorizontalHeaderFormat(struCalendarData::SingleLetterDayNames);
    // Turns to April first, so that the bounds set below fall within the shown page.
    pCalendar->ShowNextMonth();
    pCalendar->SetFirstDayOfWeek(Qt::Wednesday);
    pCalendar->SetDateRange(QDate(2020, 4, 10), QDate(2020, 4, 20));
    // 1 April 2020 is a Wednesday, the first weekday now, so the page starts a week earlier on 25
    // March. That is before the minimum, and the cell has no flags at all.
    QCOMPARE(viewOf(*pCalendar)->model()->index(1, 0).flags(), Qt::NoItemFlags);
}

void CalendarWidgetTest::pageFitsWithoutScrolling()
{
    auto pCalendar = makeCalendar(QDate(2020, 3, 31));
    QTableView *pView = viewOf(*pCalendar);
    QCOMPARE(pCalendar->size(), QSize(191, 200));
    // One loop serves both directions, since the page has seven columns and seven rows, the day
    // names included.
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(pView->columnWidth(i), 27);
        QCOMPARE(pView->rowHeight(i), 25);
    }
    // The 31st sits in the last row; picking it and paging down from it must not scroll the day names away.
    clickDate(*pCalendar, QDate(2020, 3, 31));
    // A week on from 31 March is 7 April, past the end of the March page, which stops at 4 April.
    pressKey(*pCalendar, Qt::Key_Down);
    QCOMPARE(pCalendar->GetSelectedDate(), QDate(2020, 4, 7));
    QCOMPARE(pView->rowViewportPosition(0), 0);
    // The last column must end at 7 * 27 = 189, so no column is scrolled out of place either.
    QCOMPARE(pView->columnViewportPosition(6) + 27, 189);
}

void CalendarWidgetTest::clickPicksADay()
{
    auto pCalendar = makeCalendar();
    support::SignalLog log(pCalendar.get());

    clickDate(*pCalendar, QDate(2020, 3, 10));
    // The order is part of the check: the date is announced first, then the selection, and the
    // click last.
    QCOMPARE(log.take(), "SignalDateChanged(2020-03-10,2020-03-10) SignalSelectionChanged SignalClicked(2020-03-10)");
    QCOMPARE(selectedDays(*pCalendar), "10");

    // A greyed day of the next month turns the page.
    clickDate(*pCalendar, QDate(2020, 4, 2));
    // When the pick also turns the page, the page signal comes between the date and the selection.
    QCOMPARE(log.take(), "SignalDateChanged(2020-04-02,2020-04-02) SignalYearMonthChanged(2020,4) "
                         "SignalSelectionChanged SignalClicked(2020-04-02)");
    QCOMPARE(shownPage(*pCalendar), "2020-04");

    // The second click of a double click neither picks again nor starts a drag.
    support::doubleClick(gridOf(*pCalendar), posOf(*pCalendar, QDate(2020, 4, 9)));
    QCOMPARE(log.take(), "SignalDateChanged(2020-04-09,2020-04-09) SignalSelectionChanged SignalClicked(2020-04-09)");

    // The Enter event goes to the inner view, and the calendar must pass it on as its own signal.
    support::sendEvent(viewOf(*pCalendar), QEvent::Enter);
    QCOMPARE(log.take(), "SignalEnterCalendar");
}

void CalendarWidgetTest::dragPicksARange_data()
{
    QTest::addColumn<CalendarWidget::SelectionMode>("mode");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QDate>("releaseOn");
    QTest::addColumn<QString>("whileDragging");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("afterwards");

    const auto multi = CalendarWidget::MultiSelection;
    const auto single = CalendarWidget::SingleSelection;
    // The 10th and the 3rd share a column, a week apart. The expected selection is the run of days
    // between them, not the two cells of that column. Dragging backwards still reports the earlier
    // date first, while the click carries the day the drag ended on.
    QTest::newRow("upward over three rows")
        << multi << QDate(2020, 3, 10) << QDate(2020, 3, 3) << QDate(2020, 3, 3) << "3 4 5 6 7 8 9 10"
        << "SignalDateChanged(2020-03-03,2020-03-10) SignalClicked(2020-03-03)"
        << "3 4 5 6 7 8 9 10";
    QTest::newRow("leftward on one row") << multi << QDate(2020, 3, 13) << QDate(2020, 3, 9) << QDate(2020, 3, 9)
                                         << "9 10 11 12 13"
                                         << "SignalDateChanged(2020-03-09,2020-03-13) SignalClicked(2020-03-09)"
                                         << "9 10 11 12 13";
    // The drag is painted and reported as in multi selection, but afterwards the 15th, selected
    // before, is selected again, and no selection signal is sent.
    QTest::newRow("single selection reports the range")
        << single << QDate(2020, 3, 10) << QDate(2020, 3, 3) << QDate(2020, 3, 3) << "3 4 5 6 7 8 9 10"
        << "SignalDateChanged(2020-03-03,2020-03-10) SignalClicked(2020-03-03)"
        << "15";
    // 1 April belongs to the next month, so it does not extend the range: the 30th, the last day
    // dragged over, ends the range and is reported as clicked.
    QTest::newRow("released over the next month ends at the last painted day")
        << multi << QDate(2020, 3, 25) << QDate(2020, 3, 30) << QDate(2020, 4, 1) << "25 26 27 28 29 30"
        << "SignalDateChanged(2020-03-25,2020-03-30) SignalClicked(2020-03-30)"
        << "25 26 27 28 29 30";
    // Going back over 29 February drops the range: the pressed day, the 10th, becomes a plain
    // single pick with its own selection signal.
    QTest::newRow("upward drag released over the last month collapses")
        << multi << QDate(2020, 3, 10) << QDate(2020, 3, 3) << QDate(2020, 2, 29) << "3 4 5 6 7 8 9 10"
        << "SignalDateChanged(2020-03-10,2020-03-10) SignalSelectionChanged SignalClicked(2020-03-10)"
        << "10";
    // The 15th stays selected during the move. On release the pressed day, 27 February, is picked
    // and the page turns to its month, although the mouse is over 5 March.
    QTest::newRow("a press on a greyed day starts no range")
        << multi << QDate(2020, 2, 27) << QDate(2020, 3, 5) << QDate(2020, 3, 5) << "15"
        << "SignalDateChanged(2020-02-27,2020-02-27) SignalYearMonthChanged(2020,2) SignalSelectionChanged "
           "SignalClicked(2020-02-27)"
        << "27";
}

void CalendarWidgetTest::dragPicksARange()
{
    QFETCH(CalendarWidget::SelectionMode, mode);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QDate, releaseOn);
    QFETCH(QString, whileDragging);
    QFETCH(QString, emitted);
    QFETCH(QString, afterwards);

    auto pCalendar = makeCalendar();
    pCalendar->SetSelectionMode(mode);
    support::SignalLog log(pCalendar.get());
    QWidget *pGrid = gridOf(*pCalendar);

    QTest::mousePress(pGrid, Qt::LeftButton, {}, posOf(*pCalendar, from));
    support::moveMouse(pGrid, posOf(*pCalendar, from), Qt::LeftButton);
    // Jumps straight to the target without touching the days between, so the calendar has to fill
    // them in itself.
    support::moveMouse(pGrid, posOf(*pCalendar, to), Qt::LeftButton);
    // Has to be read before the release, which can turn the page or replace the painted range.
    QCOMPARE(selectedDays(*pCalendar), whileDragging);
    QTest::mouseRelease(pGrid, Qt::LeftButton, {}, posOf(*pCalendar, releaseOn));
    QCOMPARE(log.take(), emitted);
    QCOMPARE(selectedDays(*pCalendar), afterwards);
}

void CalendarWidgetTest::daysOutsideTheBoundsCannotBePicked()
{
    auto pCalendar = makeCalendar();
    pCalendar->SetDateRange(QDate(2020, 3, 5), QDate(2020, 3, 25));
    support::SignalLog log(pCalendar.get());

    clickDate(*pCalendar, QDate(2020, 3, 4));
    // Starts one day past the maximum and ends inside the bounds. The start decides: nothing is
    // picked, and the 15th stays selected.
    support::dragMouse(gridOf(*pCalendar), posOf(*pCalendar, QDate(2020, 3, 26)),
                       posOf(*pCalendar, QDate(2020, 3, 20)));
    QCOMPARE(log.take(), "");
    QCOMPARE(pCalendar->GetSelectedDate(), QDate(2020, 3, 15));

    // Without a range drag the focus follows the mouse, but only over days of the shown month.
    QCOMPARE(viewOf(*pCalendar)->currentIndex(), cellOf(*pCalendar, QDate(2020, 3, 20)));
    // 1 April is on the page but not in the shown month, so the focus stays on the 20th.
    support::moveMouse(gridOf(*pCalendar), posOf(*pCalendar, QDate(2020, 4, 1)));
    QCOMPARE(viewOf(*pCalendar)->currentIndex(), cellOf(*pCalendar, QDate(2020, 3, 20)));
    support::moveMouse(gridOf(*pCalendar), posOf(*pCalendar, QDate(2020, 3, 12)));
    QCOMPARE(viewOf(*pCalendar)->currentIndex(), cellOf(*pCalendar, QDate(2020, 3, 12)));

    pCalendar->SetSelectionMode(CalendarWidget::NoSelection);
    // With NoSelection neither the mouse nor the keys may change the date or emit anything.
    clickDate(*pCalendar, QDate(2020, 3, 10));
    pressKey(*pCalendar, Qt::Key_Right);
    QCOMPARE(log.take(), "");
}

void CalendarWidgetTest::daysOutsideTheBoundsAreGreyed()
{
    auto pCalendar = makeCalendar();
    QPalette palette = pCalendar->palette();
    // Window and Base get clearly different colours, because the test tells days outside the
    // bounds from those inside by which of the two fills the cell.
    palette.setColor(QPalette::Window, QColor(90, 90, 90));
    palette.setColor(QPalette::Base, QColor(10, 10, 10));
    pCalendar->setPalette(palette);
    pCalendar->SetDateRange(QDate(2020, 3, 5), QDate(2020, 3, 25));
    QTableView *pView = viewOf(*pCalendar);

    // Grabs a single cell and reads one pixel near its top left corner as the background.
    const auto shade = [&](const QDate &date) {
        const QRect cell = pView->visualRect(cellOf(*pCalendar, date));
        return pView->viewport()->grab(cell).toImage().pixelColor(2, 2);
    };
    // The days next to each end show that the bounds are inclusive: the 4th and the 26th are grey,
    // the 5th is not.
    QCOMPARE(shade(QDate(2020, 3, 4)), QColor(90, 90, 90));
    QCOMPARE(shade(QDate(2020, 3, 26)), QColor(90, 90, 90));
    QCOMPARE(shade(QDate(2020, 3, 5)), QColor(10, 10, 10));
    QCOMPARE(cellOf(*pCalendar, QDate(2020, 3, 4)).flags(), Qt::NoItemFlags);
    QVERIFY(cellOf(*pCalendar, QDate(2020, 3, 5)).flags() & Qt::ItemIsEnabled);
}

void CalendarWidgetTest::wheelAndKeysMoveFromTheFocusedDay_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QDate>("selected");

    // An angle delta of 120 is one notch of an ordinary wheel. Away from the user turns back one
    // month, and the selected date stays on 15 March.
    QTest::newRow("wheel away from the user") << "wheel+120"
                                              << "2020-02" << QDate(2020, 3, 15);
    QTest::newRow("wheel towards the user, twice") << "wheel-240"
                                                   << "2020-05" << QDate(2020, 3, 15);
    // Half a notch is not enough to turn the page.
    QTest::newRow("half a notch") << "wheel+60"
                                  << "2020-03" << QDate(2020, 3, 15);
    QTest::newRow("up") << "Up"
                        << "2020-03" << QDate(2020, 3, 8);
    QTest::newRow("down into April") << "Down"
                                     << "2020-03" << QDate(2020, 3, 22);
    QTest::newRow("left") << "Left"
                          << "2020-03" << QDate(2020, 3, 14);
    // In a mirrored layout the next day lies to the left, so Left goes from the 15th to the 16th.
    QTest::newRow("right to left: left goes forward") << "rtl Left"
                                                      << "2020-03" << QDate(2020, 3, 16);
    QTest::newRow("home") << "Home"
                          << "2020-03" << QDate(2020, 3, 1);
    QTest::newRow("end") << "End"
                         << "2020-03" << QDate(2020, 3, 31);
    // Unlike the wheel, the page keys take the selection with them, to the same day of the
    // neighbouring month.
    QTest::newRow("page down") << "PageDown"
                               << "2020-04" << QDate(2020, 4, 15);
    QTest::newRow("page up") << "PageUp"
                             << "2020-02" << QDate(2020, 2, 15);
}

void CalendarWidgetTest::wheelAndKeysMoveFromTheFocusedDay()
{
    QFETCH(QString, input);
    QFETCH(QString, page);
    QFETCH(QDate, selected);

    auto pCalendar = makeCalendar();
    QWidget *pGrid = gridOf(*pCalendar);
    if (input.startsWith("wheel")) {
        const QPoint pos = posOf(*pCalendar, QDate(2020, 3, 15));
        // mid(5) cuts off "wheel" and leaves a signed number such as "+120", which toInt reads
        // with its sign.
        QWheelEvent wheel(pos, pGrid->mapToGlobal(pos), {}, QPoint(0, input.mid(5).toInt()), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(pGrid, &wheel);
    } else {
        if (input.startsWith("rtl ")) {
            pCalendar->setLayoutDirection(Qt::RightToLeft);
            input = input.mid(4);
        }
        // A key named in a new data row has to be listed here too: value gives 0 for an unknown
        // name, which is no key in this map.
        const QMap<QString, Qt::Key> keys = {
            {"Up", Qt::Key_Up},   {"Down", Qt::Key_Down},         {"Left", Qt::Key_Left},    {"Home", Qt::Key_Home},
            {"End", Qt::Key_End}, {"PageDown", Qt::Key_PageDown}, {"PageUp", Qt::Key_PageUp}};
        pressKey(*pCalendar, keys.value(input));
    }
    QCOMPARE(shownPage(*pCalendar), page);
    QCOMPARE(pCalendar->GetSelectedDate(), selected);
    QCOMPARE(pCalendar->findChild<QLabel *>("m_pMonthLabel")->text(),
             QLocale(QLocale::English).standaloneMonthName(page.right(2).toInt()));
}

void CalendarWidgetTest::navigationWithoutAFocusedDayStartsAtTheShownMonth_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QDate>("selected");

    // The page shown is May while the selected date is in March, so reaching June proves that the
    // step is counted from the page.
    QTest::newRow("next month") << "m_pNextMonth"
                                << "2020-06" << QDate(2020, 3, 15);
    QTest::newRow("previous year") << "m_pPrevYear"
                                   << "2019-05" << QDate(2020, 3, 15);
    QTest::newRow("wheel") << "wheel"
                           << "2020-04" << QDate(2020, 3, 15);
    // With no focused day, the key starts from the 1st of the shown month: one day right of 1 May
    // is 2 May.
    QTest::newRow("key") << "Right"
                         << "2020-05" << QDate(2020, 5, 2);
}

void CalendarWidgetTest::navigationWithoutAFocusedDayStartsAtTheShownMonth()
{
    QFETCH(QString, action);
    QFETCH(QString, page);
    QFETCH(QDate, selected);

    auto pCalendar = makeCalendar();
    pCalendar->SetCurrentYearMonth(2020, 5);
    // Refreshing the selection on a page without the selected date leaves no focused cell.
    pCalendar->SetSelectionMode(CalendarWidget::SingleSelection);
    // Guards the starting point: with a focused cell left over, the rows would test ordinary
    // navigation instead.
    QVERIFY(!viewOf(*pCalendar)->currentIndex().isValid());

    if (action == "wheel")
        support::turnWheel(gridOf(*pCalendar), {50, 50}, 1);
    else if (action == "Right")
        pressKey(*pCalendar, Qt::Key_Right);
    else
        pCalendar->findChild<QToolButton *>(action)->click();
    QCOMPARE(shownPage(*pCalendar), page);
    QCOMPARE(pCalendar->GetSelectedDate(), selected);
}

void CalendarWidgetTest::invalidDatesNeverMoveThePage()
{
    auto pCalendar = makeCalendar();
    pCalendar->SetSelectionMode(CalendarWidget::MultiSelection);
    pCalendar->SetSelectedDate(QDate(2020, 3, 10), QDate(2020, 4, 3));
    // The range's last day on the page, a greyed 3 April, is focused; paging counts from March all the same.
    QCOMPARE(viewOf(*pCalendar)->currentIndex(), cellOf(*pCalendar, QDate(2020, 4, 3)));
    // Counting from the focused 3 April would lead to May; reaching April shows that the shown
    // month is used.
    pCalendar->findChild<QToolButton *>("m_pNextMonth")->click();
    QCOMPARE(shownPage(*pCalendar), "2020-04");
    pCalendar->findChild<QToolButton *>("m_pPrevMonth")->click();
    pCalendar->findChild<QToolButton *>("m_pPrevMonth")->click();
    QCOMPARE(shownPage(*pCalendar), "2020-02");

    support::SignalLog log(pCalendar.get());
    pCalendar->SetSelectedDate(QDate());
    pCalendar->SetSelectedDate(QDate(), QDate(2020, 3, 1));
    // These are called by name through the meta-object, which does not look at access rights. The
    // argument types have to match the slot's signature, or the call fails and the slot does not
    // run.
    QMetaObject::invokeMethod(pCalendar.get(), "OnShowDate", Q_ARG(QDate, QDate()));
    QMetaObject::invokeMethod(pCalendar.get(), "OnChangeDate", Q_ARG(QDate, QDate()), Q_ARG(bool, true));
    QCOMPARE(log.take(), "");
    QCOMPARE(shownPage(*pCalendar), "2020-02");

    // A page that is no real month (which SetCurrentYearMonth allows) pages from the selected date.
    pCalendar->SetCurrentYearMonth(2020, 13);
    // Month 13 has no first day to lay the weeks out from, so the week row is blank.
    QCOMPARE(rowText(*pCalendar, 1), "_ _ _ _ _ _ _");
    // The selected date is in March, so the next month is April.
    pCalendar->findChild<QToolButton *>("m_pNextMonth")->click();
    QCOMPARE(shownPage(*pCalendar), "2020-04");
}

void CalendarWidgetTest::boundsMoveTheSelectionQuietly()
{
    auto pCalendar = makeCalendar();
    pCalendar->SetSelectionMode(CalendarWidget::MultiSelection);
    pCalendar->SetSelectedDate(QDate(2020, 3, 15), QDate(2020, 3, 18));
    support::SignalLog log(pCalendar.get());

    // The selected 15 March falls before the new minimum and moves up to it, turning the page.
    // Quietly means that no SignalDateChanged is sent.
    pCalendar->SetMinimumDate(QDate(2020, 4, 20));
    QCOMPARE(log.take(), "SignalYearMonthChanged(2020,4) SignalSelectionChanged");
    QCOMPARE(pCalendar->GetSelectedDate(), QDate(2020, 4, 20));
    QDate begin, end;
    // The two-argument overload reads the range, which is kept apart from the selected date and
    // stays at 15 to 18 March although the selection has moved.
    pCalendar->GetSelectedDate(begin, end);
    QCOMPARE(begin, QDate(2020, 3, 15));
    QCOMPARE(end, QDate(2020, 3, 18));

    // Past the maximum, the minimum drags the maximum (and the selection) along.
    pCalendar->SetMaximumDate(QDate(2020, 5, 31));
    pCalendar->SetMinimumDate(QDate(2020, 6, 2));
    QCOMPARE(pCalendar->GetMaximumDate(), QDate(2020, 6, 2));
    QCOMPARE(pCalendar->GetSelectedDate(), QDate(2020, 6, 2));
    // Throws away the signals so far, so the last check covers just the calls below.
    log.take();

    // A null date is no bound: none of these three calls changes anything, and the third is
    // ignored though one of its dates is valid.
    pCalendar->SetMinimumDate(QDate());
    pCalendar->SetMaximumDate(QDate());
    pCalendar->SetDateRange(QDate(2020, 6, 2), QDate());
    // A reversed pair is swapped into 1 to 30 June. The selected 2 June lies inside it, so nothing
    // moves and no signal is sent.
    pCalendar->SetDateRange(QDate(2020, 6, 30), QDate(2020, 6, 1));
    QCOMPARE(pCalendar->GetMinimumDate(), QDate(2020, 6, 1));
    QCOMPARE(pCalendar->GetMaximumDate(), QDate(2020, 6, 30));
    QCOMPARE(log.take(), "");
}

void CalendarWidgetTest::navigationStopsAtTheBounds()
{
    auto pCalendar = makeCalendar(QDate(2020, 10, 15));
    pCalendar->SetDateRange(QDate(2020, 1, 10), QDate(2020, 11, 20));
    auto *pNextMonth = pCalendar->findChild<QToolButton *>("m_pNextMonth");
    auto *pNextYear = pCalendar->findChild<QToolButton *>("m_pNextYear");

    // A year on from October 2020 would be October 2021; the step is cut back to the maximum's
    // month, November 2020.
    pNextYear->click();
    QCOMPARE(shownPage(*pCalendar), "2020-11");
    QVERIFY(!pNextMonth->isEnabled());
    QVERIFY(!pNextYear->isEnabled());
    QVERIFY(pCalendar->findChild<QToolButton *>("m_pPrevYear")->isEnabled());

    support::SignalLog log(pCalendar.get());
    // The bounds limit the buttons, not these calls: the page goes to December and on to January
    // 2021, past the maximum.
    pCalendar->SetCurrentYearMonth(2020, 12);
    pCalendar->ShowNextMonth();
    QCOMPARE(log.take(), "SignalYearMonthChanged(2020,12) SignalYearMonthChanged(2021,1)");
    QCOMPARE(pCalendar->findChild<QLabel *>("m_pYearLabel")->text(), "2021");
}

void CalendarWidgetTest::setSelectedDateRules()
{
    auto pCalendar = makeCalendar();
    pCalendar->SetMinimumDate(QDate(2020, 3, 10));
    support::SignalLog log(pCalendar.get());

    // Already selected and focused, so the call does nothing. The same date behaves differently
    // below, once the focus has moved away.
    pCalendar->SetSelectedDate(QDate(2020, 3, 15));
    QCOMPARE(log.take(), "");
    // Clamping keeps the selection where it was, and still both signals fire.
    pCalendar->SetSelectedDate(QDate(2020, 3, 10));
    // 1 March is before the minimum and is raised to the 10th, which is selected already.
    pCalendar->SetSelectedDate(QDate(2020, 3, 1));
    QCOMPARE(log.take(), "SignalDateChanged(2020-03-10,2020-03-10) SignalSelectionChanged "
                         "SignalDateChanged(2020-03-10,2020-03-10) SignalSelectionChanged");

    // With the focus elsewhere the same date is selected again.
    support::moveMouse(gridOf(*pCalendar), posOf(*pCalendar, QDate(2020, 3, 20)));
    pCalendar->SetSelectedDate(QDate(2020, 3, 10));
    QCOMPARE(log.take(), "SignalSelectionChanged");
    QCOMPARE(viewOf(*pCalendar)->currentIndex(), cellOf(*pCalendar, QDate(2020, 3, 10)));
}

void CalendarWidgetTest::rangeIsStoredAsGiven()
{
    auto pCalendar = makeCalendar();
    pCalendar->SetSelectionMode(CalendarWidget::MultiSelection);
    support::SignalLog log(pCalendar.get());

    pCalendar->SetSelectedDate(QDate(2020, 3, 20), QDate(2020, 3, 12));
    // The begin is announced first as a range of one day, then the pair as given.
    QCOMPARE(log.take(), "SignalDateChanged(2020-03-20,2020-03-20) SignalDateChanged(2020-03-20,2020-03-12)");
    // The pair is not put in order, and no day is both on or after the 20th and on or before the
    // 12th.
    QCOMPARE(selectedDays(*pCalendar), "");

    // A range of two centuries shows as the page's 42 days, the last one focused.
    pCalendar->SetSelectedDate(QDate(1900, 1, 1), QDate(2100, 12, 31));
    QCOMPARE(shownPage(*pCalendar), "1900-01");
    // 1 January 1900 is a Monday, so a page from Sunday starts on 31 December 1899. That one cell
    // lies before the range, which leaves 42 - 1 = 41; the last cell is 10 February.
    QCOMPARE(viewOf(*pCalendar)->selectionModel()->selectedIndexes().size(), 41);
    QCOMPARE(viewOf(*pCalendar)->currentIndex(), cellOf(*pCalendar, QDate(1900, 2, 10)));
    pCalendar->SetCurrentYearMonth(2020, 3);
    QCOMPARE(viewOf(*pCalendar)->selectionModel()->selectedIndexes().size(), 42);
}

void CalendarWidgetTest::dayMarksKeepOneColourPerDate()
{
    CalendarWidget calendar;
    const QDate day(2020, 3, 4);
    calendar.SetDayMarkColor(day, Qt::green);
    calendar.SetDayMarkColor(day, Qt::blue);
    calendar.SetDayMarkColor(day.addDays(1), Qt::green);
    // The second colour replaced the first instead of adding to it.
    QCOMPARE(calendar.GetColorByTickType(day), QColor(Qt::blue));

    // Removes marks by their current colour: the blue day loses its mark and does not fall back to
    // its earlier green, while the green day beside it keeps its own. An invalid colour stands for
    // no mark.
    calendar.RemoveAllDayMarkByColor(Qt::blue);
    QVERIFY(!calendar.GetColorByTickType(day).isValid());
    QCOMPARE(calendar.GetColorByTickType(day.addDays(1)), QColor(Qt::green));
    calendar.RemoveDayMark(day.addDays(1));
    QVERIFY(!calendar.GetColorByTickType(day.addDays(1)).isValid());

    calendar.SetDayMarkColor(day, Qt::red);
    calendar.ClearAllDayMark();
    QVERIFY(!calendar.GetColorByTickType(day).isValid());
}

void CalendarWidgetTest::dayMarkIsACornerTriangle()
{
    auto pCalendar = makeCalendar();
    // The checks for unmarked pixels work only with a colour that nothing else on the page paints.
    const QColor mark(255, 0, 255);
    pCalendar->SetDayMarkColor(QDate(2020, 3, 11), mark);
    QTableView *pView = viewOf(*pCalendar);
    const QRect cell = pView->visualRect(cellOf(*pCalendar, QDate(2020, 3, 11)));
    QCOMPARE(cell.size(), QSize(27, 25));

    // The image covers just this cell, so its pixels count from the cell's top left corner and the
    // bottom right one is (26, 24).
    const QImage image = pView->viewport()->grab(cell).toImage();
    // Legs of min(27, 25) / 3 = 8 pixels along the right and bottom edges; nothing outlines them.
    const QPoint corner(26, 24);
    // Offsets from the corner lie inside while their sum stays below the leg: 1 + 1 and 6 + 1 do.
    // An offset of 10 is past the end of a leg, and 6 + 6 is past the slanted edge, where a filled
    // square would still show the mark.
    QCOMPARE(image.pixelColor(corner - QPoint(1, 1)), mark);
    QCOMPARE(image.pixelColor(corner - QPoint(6, 1)), mark);
    QCOMPARE(image.pixelColor(corner - QPoint(1, 6)), mark);
    QVERIFY(image.pixelColor(corner - QPoint(10, 1)) != mark);
    QVERIFY(image.pixelColor(corner - QPoint(1, 10)) != mark);
    QVERIFY(image.pixelColor(corner - QPoint(6, 6)) != mark);
    // The painter is handed back as it came: the next cell shows no mark colour at all.
    const QImage next = pView->viewport()->grab(pView->visualRect(cellOf(*pCalendar, QDate(2020, 3, 12)))).toImage();
    for (int y = 0; y < next.height(); ++y)
        for (int x = 0; x < next.width(); ++x)
            QVERIFY(next.pixelColor(x, y) != mark);
}

void CalendarWidgetTest::propertiesAndStyleHooks()
{
    CalendarWidget calendar;
    QCOMPARE(calendar.objectName(), "CalendarWidgetUi");
    // The properties carry the names of their getters. setProperty returns false for a name the
    // class does not declare, so the QVERIFY also proves that the property exists.
    QVERIFY(calendar.setProperty("GetSelectedDate", QDate(2020, 3, 15)));
    QCOMPARE(calendar.GetSelectedDate(), QDate(2020, 3, 15));
    QVERIFY(calendar.setProperty("GetFirstDayOfWeek", QVariant::fromValue(Qt::Tuesday)));
    QCOMPARE(calendar.GetFirstDayOfWeek(), Qt::Tuesday);
    QVERIFY(calendar.setProperty("GetSelectionMode", QVariant::fromValue(CalendarWidget::MultiSelection)));
    QCOMPARE(calendar.GetSelectionMode(), CalendarWidget::MultiSelection);

    QPixmap week(27, 25);
    week.fill(Qt::yellow);
    QVERIFY(calendar.setProperty("m_pixMidWeek", QVariant::fromValue(week)));
    QCOMPARE(calendar.GetMidWeekPixmap().toImage(), week.toImage());

    QTextCharFormat format;
    format.setToolTip("Recordings lost");
    calendar.SetDateTextFormat(QDate(2020, 3, 4), format);
    QCOMPARE(calendar.GetDateTextFormat().size(), 1);
    // A null date clears the formats of all dates instead of storing one for itself.
    calendar.SetDateTextFormat(QDate(), {});
    QVERIFY(calendar.GetDateTextFormat().isEmpty());

    calendar.SetHeaderVisible(false);
    QVERIFY(!calendar.IsHeaderVisible());
}

void CalendarWidgetTest::hostMayDeleteTheCalendarFromAnySignal_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("byKey");

    // A click on a greyed day of the next month, or Page Down: a new date, page and selection in one go.
    for (const bool bByKey : {false, true}) {
        const char *szHow = bByKey ? "key" : "click";
        // SIGNAL turns the signature into text, so a data row can choose which signal the test
        // connects to at run time.
        QTest::addRow("date changed, %s", szHow) << QByteArray(SIGNAL(SignalDateChanged(QDate, QDate))) << bByKey;
        QTest::addRow("page changed, %s", szHow) << QByteArray(SIGNAL(SignalYearMonthChanged(int, int))) << bByKey;
        QTest::addRow("selection changed, %s", szHow) << QByteArray(SIGNAL(SignalSelectionChanged())) << bByKey;
    }
    // There is no key variant, because paging by key does not count as a click.
    QTest::newRow("clicked") << QByteArray(SIGNAL(SignalClicked(QDate))) << false;
}

void CalendarWidgetTest::hostMayDeleteTheCalendarFromAnySignal()
{
    QFETCH(QByteArray, signal);
    QFETCH(bool, byKey);

    QWidget host;
    // Must be on the heap, since the slot deletes it. If the signal were not sent, the host would
    // still delete it as its child.
    auto *pCalendar = new CalendarWidget(&host);
    pCalendar->SetFirstDayOfWeek(Qt::Sunday);
    pCalendar->SetSelectedDate(QDate(2020, 3, 15));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QPointer<CalendarWidget> watched(pCalendar);
    Deleter deleter(pCalendar);
    // A text-based connect is checked only at run time; the QVERIFY catches a signature that
    // matches no signal.
    QVERIFY(connect(pCalendar, signal.constData(), &deleter, SLOT(deleteTarget())));

    if (byKey)
        pressKey(*pCalendar, Qt::Key_PageDown);
    else
        clickDate(*pCalendar, QDate(2020, 4, 2));
    // Null only if the chosen signal really fired and the slot deleted the calendar.
    QVERIFY(!watched);
}

HALVEX_TEST_MAIN(CalendarWidgetTest)
#include "CalendarWidgetTest.moc"
