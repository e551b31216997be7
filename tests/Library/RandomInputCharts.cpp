/*
 * Supplies made-up surveillance data for the chart widgets and hands a table of named factories to
 * a Registration constant. A factory takes the parent and a flag: with false it returns the bare
 * widget, with true it loads data as well. The sliders share dayOfRecordings and g_levels, so the
 * level number of a generated segment is one that the filters are told about, and bars and pie
 * take their colours from the same table. Nothing is random: values are worked out from indexes
 * and one fixed day, so a run can be repeated.
 */
#include "RandomInputFill.h"

#include <vorel/Charts/BarWidget.h>
#include <vorel/Charts/MultiTimeSlider.h>
#include <vorel/Charts/PieChartView.h>
#include <vorel/Charts/SingleTimeSlider.h>
#include <vorel/Charts/TagEditDialog.h>
#include <vorel/Charts/TimeSliderFilterPopup.h>
#include <vorel/ItemViews/ItemDataRole.h>

#include <QIcon>
#include <QStandardItemModel>

using namespace vorel;
using namespace randominput;

namespace {

// Both the first time ranges of the sliders and atSecond start from this day, so moving it moves
// ranges and segments together. The date text of the TagEditDialog entry does not follow.
const QDate kDay(2026, 12, 29);

struct Level
{
    int iLevel;
    const char *szName;
    QColor color;
};

// The order matters. Index 0 marks the long spans, indexes 1 to 3 are picked by arithmetic for
// clips and bars, and index 2 is named directly for the clip over midnight. The pie takes i % 4,
// so at least four entries must stay. The level numbers are distinct powers of two.
const Level g_levels[] = {{1, "Continuous", QColor(60, 150, 220)},
                          {2, "Motion", QColor(240, 170, 30)},
                          {4, "Alarm", QColor(220, 50, 50)},
                          {8, "Manual", QColor(90, 190, 90)}};

QDateTime atSecond(int iSecond)
{
    // addSecs carries over midnight, so 86400 + 300 gives 00:05 on the following day.
    return QDateTime(kDay, QTime(0, 0)).addSecs(iSecond);
}

/// A day of recordings for one camera: long continuous spans broken by short motion, alarm and manual clips,
/// some of them overlapping, one crossing midnight and a few only a second long.
QList<struTimeSliderData::TimeSegmentParam> dayOfRecordings(int iRow)
{
    QList<struTimeSliderData::TimeSegmentParam> list;
    // Even rows start a span every 3 hours, odd rows every 4, and a row makes its spans 10 minutes
    // longer than the row before. Row 0 gets eight spans of 2 h, row 1 six of 2 h 10 min. Up to
    // row 5 gaps remain between spans; in row 6 the spans of 3 h would touch.
    for (int iHour = 0; iHour < 24; iHour += 3 + iRow % 2)
        list.append({atSecond(iHour * 3600), atSecond(iHour * 3600 + 2 * 3600 + 600 * iRow), QBrush(g_levels[0].color),
                     g_levels[0].iLevel});
    for (int i = 0; i < 40; ++i) {
        // The remainder is 0 to 2, so adding 1 skips the continuous level. The row shifts the
        // cycle: clip 0 is Motion in row 0 and Alarm in row 1.
        const Level &level = g_levels[1 + (i + iRow) % 3];
        // The modulo keeps the start within the day. Row 4 needs it: clip 39 comes to 83109 + 3908
        // = 87017, which wraps to second 617.
        const int iStart = (i * 2131 + iRow * 977) % 86400;
        // The 1 keeps a clip from having no length. Clip 0 lasts 1 s, clip 24 lasts 889 s, and
        // clip 25 drops back to 26 s because 925 % 900 is 25.
        list.append({atSecond(iStart), atSecond(iStart + 1 + (i * 37) % 900), QBrush(level.color), level.iLevel});
    }
    list.append({atSecond(86400 - 300), atSecond(86400 + 300), QBrush(g_levels[2].color), g_levels[2].iLevel});
    return list;
}

void addLevels(TimeSliderFilterPopup *pPopup)
{
    for (const Level &level : g_levels)
        pPopup->AddTimeLevel(QIcon(), level.szName, level.iLevel);
}

QList<BarWidget::BarDataStruct> bars()
{
    static const char *const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QList<BarWidget::BarDataStruct> list;
    for (int i = 0; i < 7; ++i) {
        BarWidget::BarDataStruct bar;
        bar.name = QString::fromLatin1(days[i]);
        bar.labelAngle = i == 3 ? 45 : 0;
        // Starts at 1 to leave out the continuous level. Monday gets 3, 6 and 9; Saturday's last
        // value is (35 + 9) % 11 = 0, so a zero part within a filled bar occurs too.
        for (int j = 1; j < 4; ++j)
            bar.values.append(
                {g_levels[j].color, QString::fromLatin1(g_levels[j].szName), double((i * 7 + j * 3) % 11)});
        list.append(bar);
    }
    // A bar with a name but no values, next to the seven that have three each.
    BarWidget::BarDataStruct empty;
    empty.name = "Holiday";
    list.append(empty);
    return list;
}

void fillBars(BarWidget *pBar)
{
    pBar->setData(bars());
    BarWidget::AxisData xAxis;
    xAxis.thickness = 30;
    xAxis.lineColor = Qt::gray;
    xAxis.textColor = Qt::black;
    xAxis.title = "Day";
    // Copied after the colours shared by both axes are set and before the grid colour, which is
    // therefore set for the y axis alone.
    BarWidget::AxisData yAxis = xAxis;
    yAxis.thickness = 40;
    yAxis.gridColor = Qt::lightGray;
    yAxis.title = "Events";
    pBar->setAxisData(xAxis, yAxis);
    pBar->setYAxisValue(false, 0, 4);
}

/// Disk use by camera, one slice for each row, the last one empty.
void fillPie(PieChartView *pPie)
{
    // The model is a child of the pie and is deleted with it.
    auto *pModel = new QStandardItemModel(5, 1, pPie);
    const double values[] = {420.5, 130, 75.25, 12, 0};
    for (int i = 0; i < 5; ++i) {
        pModel->setData(pModel->index(i, 0), values[i]);
        // The colour is stored as text, "#3c96dc" for the first row. The fifth row wraps round to
        // that colour again.
        pModel->setData(pModel->index(i, 0), g_levels[i % 4].color.name(), PageTagRole);
        pModel->setHeaderData(i, Qt::Vertical, cameraName(i));
    }
    pModel->setHeaderData(0, Qt::Horizontal, "GB");
    pPie->setModel(pModel);
    // Taken from the model just set, with the zero row included, since the chart is redrawn from
    // this list of indexes.
    QList<QModelIndex> indexes;
    for (int i = 0; i < pModel->rowCount(); ++i)
        indexes << pModel->index(i, 0);
    pPie->reDrawChart(indexes, true);
}

const Registration charts({
    filledBy<BarWidget>("BarWidget", fillBars),
    filledBy<PieChartView>("PieChartView", fillPie),
    filledBy<SingleTimeSlider>("SingleTimeSlider",
                               [](SingleTimeSlider *p) {
                                   p->SetTimeRange(kDay, kDay);
                                   QList<struTimeSliderData::TimeSegmentParam> list = dayOfRecordings(0);
                                   p->AddTime(list);
                                   // A level that g_levels does not hold, on a segment from
                                   // 11:56:40 to 12:00:00.
                                   p->AddTime(atSecond(43000), atSecond(43200), QBrush(Qt::magenta), 16);
                                   // A player seeks to where the operator clicks.
                                   QObject::connect(p, &SingleTimeSlider::SignalMouseClick, p,
                                                    [p](time_t tm) { p->OnPlayTime(uint(tm)); });
                               }),
    // The base class takes a view that only its subclasses make; it is driven through the single-row one.
    {"TimeSlider",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         auto *pSlider = new SingleTimeSlider(pParent);
         if (bFilled) {
             // Two days here, so the clip that runs past midnight lies wholly inside the range.
             pSlider->SetTimeRange(kDay, kDay.addDays(1));
             QList<struTimeSliderData::TimeSegmentParam> list = dayOfRecordings(1);
             pSlider->AddTime(list);
             pSlider->OnPlayTime(atSecond(36000));
             pSlider->ShowMaxsize();
         }
         return pSlider;
     }},
    filledBy<MultiTimeSlider>("MultiTimeSlider",
                              [](MultiTimeSlider *p) {
                                  p->SetTimeSliderCount(6);
                                  QStringList names;
                                  for (int i = 0; i < 6; ++i)
                                      names << cameraName(i);
                                  p->SetChartNames(names);
                                  p->SetTimeRange(kDay, kDay);
                                  for (const Level &level : g_levels)
                                      p->AddTimeLevel(QIcon(), level.szName, level.iLevel);
                                  QMap<uint, QList<struTimeSliderData::TimeSegmentParam>> map;
                                  // Five rows of data for six sliders: keys 0 to 4 are filled and
                                  // row 5 gets no recordings.
                                  for (uint i = 0; i < 5; ++i)
                                      map.insert(i, dayOfRecordings(int(i)));
                                  p->AddTime(map);
                                  // A player seeks the clicked row, and a new day brings that day's recordings.
                                  QObject::connect(
                                      p, qOverload<int, time_t>(&MultiTimeSlider::SignalMouseClick), p,
                                      [p](int iRow, time_t tm) { p->SetPlayTime(uint(iRow), uint(tm), true); });
                                  QObject::connect(p, &MultiTimeSlider::SignalCalendarDateChanged, p, [p](QDate date) {
                                      p->ClearAllTimeRectSeries();
                                      p->SetTimeRange(date, date);
                                      QList<struTimeSliderData::TimeSegmentParam> list =
                                          dayOfRecordings(date.day() % 5);
                                      p->AddTime(list, 0);
                                  });
                                  p->SetSelectIndex(1);
                                  // Second 30000 is 08:20 on kDay, passed as seconds since the
                                  // epoch.
                                  p->SetSyncTime(uint(atSecond(30000).toSecsSinceEpoch()));
                                  // The chart view offers no button for it, so the run starts with the level
                                  // filter open, as a host's own button would leave it.
                                  p->OnPopupFilterMenu();
                              }),
    {"TimeSliderFilterPopup",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         // Built by hand rather than through filledBy, so fillCommon does not run and the popup
         // gets no tool tip.
         auto *pPopup = new TimeSliderFilterPopup(pParent);
         if (bFilled)
             addLevels(pPopup);
         return pPopup;
     }},
    filledBy<TagEditDialog>("TagEditDialog",
                            [](TagEditDialog *p) {
                                p->SetTagTime("2026-12-29 08:15:00");
                                p->SetInputText("Van at the gate");
                            }),
});

} // namespace
