/*
 * Drives a CalendarTimeWidget through mouse and key events and compares what its time field, popup
 * grids and signals then show. Tests that need a loaded value build a Picker, which loads and
 * shows the widget; a click at a position in the time text then opens the hour or minute grid.
 * Picks in the calendar or a grid change the child widgets, while the new value is signalled when
 * the confirm button is clicked. Signal logs are attached after loading, so they hold just the
 * effects of the input that follows.
 */
#include "PickerInput.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Calendar/CalendarTimeWidget.h>
#include <vorel/Calendar/CalendarWidget.h>
#include <vorel/Calendar/TimeEdit.h>

#include <QPushButton>
#include <QToolButton>

namespace {

struct Picker
{
    explicit Picker(const QDateTime &loaded)
    {
        // Fixes the start of the week before loading, so the day cells do not depend on a default.
        calendar()->SetFirstDayOfWeek(Qt::Monday);
        widget.SetDateTime(loaded);
        widget.show();
    }

    vorel::CalendarWidget *calendar() { return widget.findChild<vorel::CalendarWidget *>("m_pCalendarWidget"); }
    vorel::TimeEdit *field() { return widget.findChild<vorel::TimeEdit *>("m_pTimeEdit"); }
    void confirm() { QTest::mouseClick(widget.findChild<QPushButton *>("m_pConfirmBtn"), Qt::LeftButton); }
    // Null while that grid is not showing, which the tests use to check that it has closed.
    QWidget *hourGrid() { return pickers::shownGrid(&widget, "HourTimeEditPopupClass"); }
    QWidget *minuteGrid() { return pickers::shownGrid(&widget, "MinuteTimeEditPopupClass"); }

    vorel::CalendarTimeWidget widget;
};

} // namespace

class CalendarTimeWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void isAsWideAsItsCalendar();
    void confirmDeliversOnlyAChange();
    void gridWritesTheSectionUnderTheCursor_data();
    void gridWritesTheSectionUnderTheCursor();
    void showsOneGridAtATime();
    void gridsHideWhenTheCalendarMoves();
    void getDateTimeKeepsTheTimeSpec();
};

void CalendarTimeWidgetTest::init()
{
    // QtTest calls init before each test function and each data row, so the widgets are built
    // under the same locale whatever the machine uses.
    QLocale::setDefault(QLocale::c());
}

void CalendarTimeWidgetTest::isAsWideAsItsCalendar()
{
    vorel::CalendarTimeWidget widget;
    QCOMPARE(widget.objectName(), "CalendarTimeWidgetClassUi");
    QCOMPARE(widget.minimumWidth(), 191);
    QCOMPARE(widget.maximumWidth(), 191);
    QCOMPARE(widget.findChild<vorel::TimeEdit *>("m_pTimeEdit")->displayFormat(), "hh:mm:ss");
}

void CalendarTimeWidgetTest::confirmDeliversOnlyAChange()
{
    Picker picker(QDateTime(QDate(2020, 3, 13), QTime(10, 20, 30)));
    support::SignalLog log(&picker.widget);

    picker.confirm();
    QCOMPARE(log.take(), "SignalClickedConfirmBtn");

    pickers::clickDay(picker.calendar(), 14);
    QCOMPARE(log.take(), "");
    picker.confirm();
    // The new day is joined to the time already in the field, 10:20:30, and the change is
    // signalled before the click.
    QCOMPARE(log.take(), "SignalDateChanged(2020-03-14T10:20:30.000) SignalClickedConfirmBtn");
    // The loaded value stays, so the same pick is delivered again.
    picker.confirm();
    QCOMPARE(log.take(), "SignalDateChanged(2020-03-14T10:20:30.000) SignalClickedConfirmBtn");
}

void CalendarTimeWidgetTest::gridWritesTheSectionUnderTheCursor_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QTime>("expected");

    // Positions count characters in "09:41:07": 0 is in the hour, 3 in the minute, 6 in the
    // second. An empty current cell means that the grid opens with nothing selected, as for minute
    // 41 and second 7.
    QTest::newRow("hour") << 0 << QByteArray("HourTimeEditPopupClass") << "9"
                          << "14" << QTime(14, 41, 7);
    QTest::newRow("minute") << 3 << QByteArray("MinuteTimeEditPopupClass") << ""
                            << "55" << QTime(9, 55, 7);
    // Seconds share the minute grid, so pressing 35 must turn 09:41:07 into 09:41:35 and leave the
    // minute alone.
    QTest::newRow("second not offered") << 6 << QByteArray("MinuteTimeEditPopupClass") << ""
                                        << "35" << QTime(9, 41, 35);
}

void CalendarTimeWidgetTest::gridWritesTheSectionUnderTheCursor()
{
    QFETCH(int, position);
    QFETCH(QByteArray, grid);
    QFETCH(QString, current);
    QFETCH(QString, pressed);
    QFETCH(QTime, expected);

    Picker picker(QDateTime(QDate(2020, 3, 13), QTime(9, 41, 7)));
    pickers::clickTimeText(picker.field(), position);
    QWidget *pGrid = pickers::shownGrid(&picker.widget, grid);
    QVERIFY(pGrid);
    QCOMPARE(pickers::selectedCell(pGrid), current);
    // Just above the field, its right edge one pixel inside the field's.
    const QRect field(picker.field()->mapTo(&picker.widget, QPoint(0, 0)), picker.field()->size());
    // QRect's bottom and right name the last pixel inside, so a bottom of top - 1 leaves neither
    // gap nor overlap.
    QCOMPARE(pGrid->geometry().bottom(), field.top() - 1);
    QCOMPARE(pGrid->geometry().right(), field.right() - 1);

    support::SignalLog log(picker.field(), {"timeChanged"});
    pickers::pressCell(pGrid, pressed);
    QVERIFY(pGrid->isHidden());
    QCOMPARE(picker.field()->time(), expected);
    QCOMPARE(log.take(), "timeChanged(" + expected.toString("hh:mm:ss.zzz") + ")");
}

void CalendarTimeWidgetTest::showsOneGridAtATime()
{
    Picker picker(QDateTime(QDate(2020, 3, 13), QTime(10, 20, 35)));
    pickers::clickTimeText(picker.field(), 6);
    QVERIFY(picker.minuteGrid());
    QCOMPARE(pickers::selectedCell(picker.minuteGrid()), "35");

    pickers::clickTimeText(picker.field(), 0);
    QVERIFY(!picker.minuteGrid());
    QVERIFY(picker.hourGrid());
    QCOMPARE(pickers::selectedCell(picker.hourGrid()), "10");

    // Keys go to the field, never to the grid.
    QTest::keyClick(picker.field(), Qt::Key_Up);
    QVERIFY(picker.hourGrid());
    QCOMPARE(pickers::selectedCell(picker.hourGrid()), "10");

    // A press on the widget outside its children hides the grid.
    QTest::mousePress(&picker.widget, Qt::LeftButton, {}, QPoint(2, picker.widget.height() - 2));
    QVERIFY(!picker.hourGrid());
}

void CalendarTimeWidgetTest::gridsHideWhenTheCalendarMoves()
{
    Picker picker(QDateTime(QDate(2020, 3, 13), QTime(10, 20, 35)));
    pickers::clickTimeText(picker.field(), 0);
    QVERIFY(picker.hourGrid());
    QTest::mouseClick(picker.calendar()->findChild<QToolButton *>("m_pNextMonth"), Qt::LeftButton);
    QVERIFY(!picker.hourGrid());

    pickers::clickTimeText(picker.field(), 3);
    QVERIFY(picker.minuteGrid());
    pickers::clickDay(picker.calendar(), 2);
    QVERIFY(!picker.minuteGrid());

    pickers::clickTimeText(picker.field(), 3);
    picker.widget.hide();
    // Children of a hidden widget are not visible anyway; showing it again proves that the grid
    // itself was hidden and does not come back.
    picker.widget.show();
    QVERIFY(!picker.minuteGrid());
}

void CalendarTimeWidgetTest::getDateTimeKeepsTheTimeSpec()
{
    Picker picker(QDateTime(QDate(2020, 3, 13), QTime(10, 20, 30)));
    // Only the UTC spec of this value should survive; its date and time differ from the loaded
    // ones and must be overwritten.
    QDateTime value(QDate(2001, 1, 1), QTime(1, 1), Qt::UTC);
    picker.widget.GetDateTime(value);
    QCOMPARE(value, QDateTime(QDate(2020, 3, 13), QTime(10, 20, 30), Qt::UTC));
}

HALVEX_TEST_MAIN(CalendarTimeWidgetTest)
#include "CalendarTimeWidgetTest.moc"
