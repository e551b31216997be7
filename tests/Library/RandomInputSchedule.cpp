#include "RandomInputFill.h"

#include <vorel/Schedule/GraphicsView.h>
#include <vorel/Schedule/ScheduleDayScene.h>
#include <vorel/Schedule/ScheduleDaySelect.h>
#include <vorel/Schedule/ScheduleFrame.h>
#include <vorel/Schedule/ScheduleTimeFrame.h>
#include <vorel/Schedule/ScheduleWidget.h>

#include <QTime>

using namespace vorel;
using namespace randominput;

namespace {

using Week = QMap<int, std::vector<ScheduleData>>;

/// Office hours on working days, the night shift recorded on events, and a holiday of commands.
Week officeWeek(int iDays)
{
    Week week;
    for (int iDay = 0; iDay < iDays; ++iDay) {
        std::vector<ScheduleData> &periods = week[iDay];
        if (iDay < 5) {
            periods.emplace_back(QTime(0, 0), QTime(7, 30), ScheduleData::EventType);
            periods.emplace_back(QTime(7, 30), QTime(18, 0), ScheduleData::ContinuousType);
            periods.emplace_back(QTime(18, 0), QTime(23, 59, 59), ScheduleData::EventType);
        } else if (iDay < 7) {
            periods.emplace_back(QTime(10, 0), QTime(14, 15), ScheduleData::IntelligentType);
        } else {
            periods.emplace_back(QTime(0, 0), QTime(23, 59, 59), ScheduleData::CommandType);
        }
    }
    return week;
}

/// One day canvas, owned by the view that shows it, with three periods to move and resize.
QWidget *dayView(QWidget *pParent, bool bFilled)
{
    auto *pScene = new ScheduleDayScene(0, 0, 576, 14);
    auto *pView = new GraphicsView(pScene, pParent);
    pScene->setParent(pView);
    if (bFilled) {
        pScene->AddTimeItem(QTime(1, 0), QTime(6, 0), ScheduleData::ContinuousType);
        pScene->AddTimeItem(QTime(8, 0), QTime(8, 10), ScheduleData::EventType);
        pScene->AddTimeItem(QTime(20, 0), QTime(23, 59, 59), ScheduleData::CommandType);
        pScene->SetEnableEdit(true);
        pView->SetMouseChaned(false);
        pView->SetCursor(Qt::CrossCursor);
    }
    return pView;
}

QWidget *scheduleWidget(QWidget *pParent, bool bFilled)
{
    if (!bFilled)
        return new ScheduleWidget(pParent);
    auto *pWidget = new ScheduleWidget(ScheduleWidget::RecordingOption, true, pParent);
    QList<Week> templates;
    for (int i = 0; i < 11; ++i)
        templates << officeWeek(8);
    pWidget->AddScheduleTemplate(templates);
    pWidget->SetTemplateName({"All day", "Working days", "Events", "Harbour night shift", "Weekend patrol"});
    pWidget->SetCurrentTemplate(3);
    return pWidget;
}

const Registration schedule({
    {"GraphicsView", dayView},
    {"ScheduleDaySelect",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         auto *pSelect = new ScheduleDaySelect(pParent, bFilled);
         if (bFilled)
             pSelect->SetCurCheckedDay(3);
         return pSelect;
     }},
    filledBy<ScheduleFrame>("ScheduleFrame",
                            [](ScheduleFrame *p) {
                                p->LoadHoliday();
                                p->SetMaxItemNum(4);
                                p->LoadScheduleTemplate(officeWeek(8));
                                p->SetEnableEdit(true);
                            }),
    filledBy<ScheduleTimeFrame>("ScheduleTimeFrame",
                                [](ScheduleTimeFrame *p) { p->SetTimes(QTime(7, 30), QTime(23, 59, 59)); }),
    {"ScheduleWidget", scheduleWidget},
});

} // namespace
