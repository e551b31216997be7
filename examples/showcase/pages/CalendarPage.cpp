#include "Page.h"
#include "SampleData.h"

#include <vorel/Calendar/CalendarEdit.h>
#include <vorel/Calendar/CalendarWidget.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace showcase {
namespace {

const QColor kRecorded(63, 185, 122);
const QColor kAlarm(229, 83, 75);

QDate today()
{
    return sampleNow().date();
}

vorel::CalendarWidget *makeCalendar(const QString &strName = {})
{
    auto *pCalendar = new vorel::CalendarWidget;
    if (!strName.isEmpty())
        pCalendar->setObjectName(strName);
    pCalendar->SetFirstDayOfWeek(Qt::Monday);
    pCalendar->SetSelectedDate(today());
    return pCalendar;
}

/// Continuous recording on most days before today, with alarms on some; nothing on the days the site was down.
void markRecordings(vorel::CalendarWidget *pCalendar)
{
    for (QDate day = today().addDays(-75); day <= today(); day = day.addDays(1)) {
        const qint64 iDay = day.toJulianDay();
        if (iDay % 11 == 3 || iDay % 17 == 5)
            continue;
        pCalendar->SetDayMarkColor(day, iDay % 6 == 0 ? kAlarm : kRecorded);
    }
}

QVBoxLayout *column(QWidget *pBody, QWidget *pCalendar, const QString &strHint)
{
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(pCalendar, 0, Qt::AlignHCenter);
    pLayout->addWidget(makeHint(strHint));
    return pLayout;
}

void addRecordingDays(Page *pPage)
{
    auto *pCalendar = makeCalendar();
    markRecordings(pCalendar);
    auto *pStatus = new QLabel;
    const auto report = [=](const QDate &date) {
        const QColor mark = pCalendar->GetColorByTickType(date);
        const QString strWhat = !mark.isValid() ? "no recordings" : mark == kAlarm ? "recordings with alarms"
                                                                                   : "continuous recording";
        pStatus->setText(QString("Main gate, %1: %2").arg(date.toString("yyyy-MM-dd"), strWhat));
    };
    QObject::connect(pCalendar, &vorel::CalendarWidget::SignalClicked, pStatus, report);
    report(pCalendar->GetSelectedDate());

    QWidget *pBody = pPage->addCard("Recordings by day", 0, 0);
    column(pBody, pCalendar, "Green corners: recorded. Red: recorded with alarms.")->addWidget(pStatus);
}

void addRangeSelection(Page *pPage)
{
    auto *pCalendar = makeCalendar();
    pCalendar->SetSelectionMode(vorel::CalendarWidget::MultiSelection);
    markRecordings(pCalendar);
    pCalendar->SetSelectedDate(today().addDays(-9), today().addDays(-2));
    auto *pStatus = new QLabel;
    const auto report = [=] {
        QDate begin, end;
        pCalendar->GetSelectedDate(begin, end);
        pStatus->setText(QString("Export %1 to %2").arg(begin.toString("MM-dd"), end.toString("MM-dd")));
    };
    QObject::connect(pCalendar, &vorel::CalendarWidget::SignalDateChanged, pStatus, report);
    report();

    QWidget *pBody = pPage->addCard("Days to export", 0, 1);
    column(pBody, pCalendar, "Drag across the days to export.")->addWidget(pStatus);
}

void addRetention(Page *pPage)
{
    auto *pCalendar = makeCalendar();
    pCalendar->SetDateRange(today().addDays(-30), today());
    markRecordings(pCalendar);
    QWidget *pBody = pPage->addCard("Within the retention period", 0, 2);
    column(pBody, pCalendar, "Only the last 30 days are kept; earlier days are greyed and later pages closed.");
}

void addCalendarEdit(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Calendar edit form", 1, 0);
    QFormLayout *pForm = makeForm(pBody);
    const auto addEdit = [=](const QString &strLabel, const QString &strText, bool bEnabled) {
        auto *pEdit = new vorel::CalendarEdit;
        pEdit->findChild<QLineEdit *>("m_lineEditCalendar")->setText(strText);
        pEdit->setEnabled(bEnabled);
        pForm->addRow(strLabel, pEdit);
    };
    addEdit("Archive from", today().addDays(-7).toString("yyyy-MM-dd"), true);
    addEdit("Archive to", today().toString("yyyy-MM-dd"), true);
    addEdit("Locked by policy", "2024-01-01", false);
    pForm->addRow(makeHint("A plain field and button, for forms that open their own picker."));
}

void addWeekPictures(Page *pPage)
{
    // The theme gives this one its pictures behind the day names.
    auto *pCalendar = makeCalendar("weekPictures");
    pCalendar->SetHorizontalHeaderFormat(vorel::struCalendarData::SingleLetterDayNames);
    pCalendar->SetOtherDayShown(false);
    QWidget *pBody = pPage->addCard("Week pictures, this month only", 1, 1);
    column(pBody, pCalendar, "Pictures behind the day names come from the style sheet.");
}

void addDisabled(Page *pPage)
{
    auto *pCalendar = makeCalendar();
    markRecordings(pCalendar);
    pCalendar->setEnabled(false);
    QWidget *pBody = pPage->addCard("Disabled", 1, 2);
    column(pBody, pCalendar, "While the archive is being rebuilt.");
}

} // namespace

// Rows 0 and 1 hold the month calendars and the edit form; the pickers built on them follow from row 2.
void fillCalendarPage(Page *pPage)
{
    addRecordingDays(pPage);
    addRangeSelection(pPage);
    addRetention(pPage);
    addCalendarEdit(pPage);
    addWeekPictures(pPage);
    addDisabled(pPage);
}

} // namespace showcase
