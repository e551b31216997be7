#include "PickerInput.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Calendar/CalendarWidget.h>
#include <vorel/Calendar/DateEdit.h>
#include <vorel/Calendar/DateTimeEdit.h>
#include <vorel/Calendar/YearMonthDayEdit.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>

namespace {

QPoint arrowOf(const QDateTimeEdit &edit)
{
    QStyleOptionComboBox option;
    option.initFrom(&edit);
    return edit.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &edit).center();
}

// The drop-down that the edit made, once it has one.
QWidget *popupOf(QWidget *pEdit)
{
    for (QWidget *pChild : pEdit->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pChild->isWindow())
            return pChild;
    }
    return nullptr;
}

vorel::CalendarWidget *calendarOf(QWidget *pPopup)
{
    auto *pCalendar = pPopup->findChild<vorel::CalendarWidget *>();
    pCalendar->SetFirstDayOfWeek(Qt::Monday);
    return pCalendar;
}

// An edit on a window, opened once and closed again so that later openings find the drop-down placed.
template <class Edit>
struct OnWindow
{
    explicit OnWindow(const QDate &date)
    {
        window.resize(400, 300);
        edit.setGeometry(20, 20, 180, 24);
        edit.setDate(date);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QWidget *open(Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&edit, button, {}, arrowOf(edit));
        return popupOf(&edit);
    }

    QWidget window;
    Edit edit{&window};
};

} // namespace

class DateEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dateTimeEditKeepsWhatItIsGiven_data();
    void dateTimeEditKeepsWhatItIsGiven();
    void anyButtonOnTheArrowOpensTheCalendar_data();
    void anyButtonOnTheArrowOpensTheCalendar();
    void dateTimeEditTakesOnlyAConfirmedChange();
    void dateTimeEditPopupKeepsTheBounds();
    void yearMonthDayEditFollowsTheSelection();
    void openingAndClosingChangesNoDate_data();
    void openingAndClosingChangesNoDate();
    void plainDateEdit();
};

void DateEditsTest::init()
{
    QLocale::setDefault(QLocale::c());
}

void DateEditsTest::dateTimeEditKeepsWhatItIsGiven_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QDateTime>("expected");

    const QDate today = QDate::currentDate();
    QTest::newRow("nothing") << "" << QDateTime(today, QTime(0, 0));
    QTest::newRow("date and time") << "datetime" << QDateTime(QDate(2020, 1, 5), QTime(10, 30));
    QTest::newRow("date") << "date" << QDateTime(QDate(2020, 1, 5), QTime(0, 0));
    QTest::newRow("time") << "time" << QDateTime(today, QTime(23, 59, 59));
    QTest::newRow("time variant") << "time variant" << QDateTime(today, QTime(23, 59, 59));
    QTest::newRow("date variant") << "date variant" << QDateTime(QDate(2020, 1, 5), QTime(0, 0));
    QTest::newRow("invalid date") << "invalid date" << QDateTime(today, QTime(0, 0));
}

void DateEditsTest::dateTimeEditKeepsWhatItIsGiven()
{
    QFETCH(QString, given);
    QFETCH(QDateTime, expected);

    const QDate date(2020, 1, 5);
    const QTime time(23, 59, 59);
    std::unique_ptr<vorel::DateTimeEdit> pEdit;
    if (given.isEmpty())
        pEdit = std::make_unique<vorel::DateTimeEdit>();
    else if (given == "datetime")
        pEdit = std::make_unique<vorel::DateTimeEdit>(QDateTime(date, QTime(10, 30)));
    else if (given == "date")
        pEdit = std::make_unique<vorel::DateTimeEdit>(date);
    else if (given == "time")
        pEdit = std::make_unique<vorel::DateTimeEdit>(time);
    else if (given == "time variant")
        pEdit = std::make_unique<vorel::DateTimeEdit>(QVariant(time), QVariant::Time);
    else if (given == "date variant")
        pEdit = std::make_unique<vorel::DateTimeEdit>(QVariant(date), QVariant::Date);
    else
        pEdit = std::make_unique<vorel::DateTimeEdit>(QDate());

    QCOMPARE(pEdit->dateTime(), expected);
    QCOMPARE(pEdit->text(), expected.toString("yyyy-MM-dd hh:mm:ss"));
    QVERIFY(pEdit->calendarPopup());
    // No date was locked in by a time alone.
    QVERIFY(pEdit->minimumDate() < QDate(2000, 1, 1));
    QVERIFY(pEdit->maximumDate() > QDate(2100, 1, 1));
}

void DateEditsTest::anyButtonOnTheArrowOpensTheCalendar_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void DateEditsTest::anyButtonOnTheArrowOpensTheCalendar()
{
    QFETCH(int, button);

    OnWindow<vorel::DateTimeEdit> dateTime(QDate(2020, 3, 13));
    dateTime.edit.setCurrentSection(QDateTimeEdit::SecondSection);
    QWidget *pPopup = dateTime.open(Qt::MouseButton(button));
    QVERIFY(pPopup && pPopup->isVisible());
    QCOMPARE(dateTime.edit.currentSection(), QDateTimeEdit::YearSection);
    // The offscreen platform shifts a new window by its frame once, when it first shows.
    pPopup->hide();
    dateTime.open(Qt::MouseButton(button));
    // Below the edit, on its last row, left edges aligned.
    QCOMPARE(pPopup->pos(), dateTime.edit.mapToGlobal(QPoint(0, dateTime.edit.height() - 1)));

    OnWindow<vorel::YearMonthDayEdit> day(QDate(2020, 3, 13));
    pPopup = day.open(Qt::MouseButton(button));
    QVERIFY(pPopup && pPopup->isVisible());
    QVERIFY(!pPopup->inherits("QCalendarWidget"));
    QCOMPARE(calendarOf(pPopup)->GetSelectedDate(), QDate(2020, 3, 13));
}

void DateEditsTest::dateTimeEditTakesOnlyAConfirmedChange()
{
    OnWindow<vorel::DateTimeEdit> edit(QDate(2020, 3, 13));
    edit.edit.setTime(QTime(10, 20, 30));
    support::SignalLog log(&edit.edit, {"dateTimeChanged"});

    QWidget *pPopup = edit.open();
    auto *pConfirm = pPopup->findChild<QPushButton *>("m_pConfirmBtn");
    QTest::mouseClick(pConfirm, Qt::LeftButton);
    QVERIFY(pPopup->isHidden());
    QCOMPARE(log.take(), "");

    edit.open();
    pickers::clickDay(calendarOf(pPopup), 14);
    QCOMPARE(log.take(), "");
    QTest::mouseClick(pConfirm, Qt::LeftButton);
    QCOMPARE(log.take(), "dateTimeChanged(2020-03-14T10:20:30.000)");
    QVERIFY(pPopup->isHidden());
}

void DateEditsTest::dateTimeEditPopupKeepsTheBounds()
{
    OnWindow<vorel::DateTimeEdit> edit(QDate(2020, 6, 15));
    edit.edit.setDateRange(QDate(2020, 1, 1), QDate(2020, 12, 31));
    vorel::CalendarWidget *pCalendar = calendarOf(edit.open());
    QCOMPARE(pCalendar->GetMinimumDate(), QDate(2020, 1, 1));
    QCOMPARE(pCalendar->GetMaximumDate(), QDate(2020, 12, 31));
    QCOMPARE(pCalendar->GetSelectedDate(), QDate(2020, 6, 15));
}

void DateEditsTest::yearMonthDayEditFollowsTheSelection()
{
    OnWindow<vorel::YearMonthDayEdit> edit(QDate(2020, 3, 13));
    QWidget *pPopup = edit.open();
    vorel::CalendarWidget *pCalendar = calendarOf(pPopup);
    support::SignalLog log(&edit.edit, {"dateChanged"});

    QTest::keyClick(pCalendar->findChild<QWidget *>("m_pView"), Qt::Key_Right);
    QCOMPARE(log.take(), "dateChanged(2020-03-14)");
    QVERIFY(pPopup->isVisible());

    pickers::clickDay(pCalendar, 20);
    QCOMPARE(log.take(), "dateChanged(2020-03-20)");
    QVERIFY(pPopup->isHidden());

    // Escape hands back the date the popup opened with, even after moves.
    edit.open();
    QTest::keyClick(pCalendar->findChild<QWidget *>("m_pView"), Qt::Key_Down);
    QCOMPARE(edit.edit.date(), QDate(2020, 3, 27));
    QTest::keyClick(pPopup, Qt::Key_Escape);
    QVERIFY(pPopup->isHidden());
    QCOMPARE(edit.edit.date(), QDate(2020, 3, 20));
}

void DateEditsTest::openingAndClosingChangesNoDate_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("press outside") << false;
    QTest::newRow("escape") << true;
}

void DateEditsTest::openingAndClosingChangesNoDate()
{
    QFETCH(bool, byEscape);

    // A maximum after which the calendar's first selection (today, before loading) would be clamped.
    OnWindow<vorel::YearMonthDayEdit> day(QDate(2020, 6, 15));
    day.edit.setMaximumDate(QDate(2020, 12, 31));
    OnWindow<vorel::DateTimeEdit> dateTime(QDate(2020, 6, 15));
    dateTime.edit.setMaximumDate(QDate(2020, 12, 31));
    support::SignalLog log(&day.edit, {"dateChanged"});
    log.watch(&dateTime.edit, {"dateTimeChanged"});

    for (QWidget *pEdit : {static_cast<QWidget *>(&day.edit), static_cast<QWidget *>(&dateTime.edit)}) {
        QTest::mousePress(pEdit, Qt::LeftButton, {}, arrowOf(*qobject_cast<QDateTimeEdit *>(pEdit)));
        QWidget *pPopup = popupOf(pEdit);
        QVERIFY(pPopup->isVisible());
        if (byEscape)
            QTest::keyClick(pPopup, Qt::Key_Escape);
        else
            QTest::mouseClick(pPopup, Qt::LeftButton, {}, QPoint(-20, -20));
        QVERIFY(pPopup->isHidden());
    }
    QCOMPARE(log.take(), "");
    QCOMPARE(day.edit.date(), QDate(2020, 6, 15));
    QCOMPARE(dateTime.edit.date(), QDate(2020, 6, 15));
}

void DateEditsTest::plainDateEdit()
{
    QWidget parent;
    vorel::DateEdit edit(&parent);
    QCOMPARE(edit.parentWidget(), &parent);
    QVERIFY(!edit.calendarPopup());
}

HALVEX_TEST_MAIN(DateEditsTest)
#include "DateEditsTest.moc"
