/*
 * Shows a week as rows of a day button beside a canvas of time bars, and moves periods between
 * stored data and those bars. Buttons, canvases and views sit in three lists that share one index,
 * so a row number finds all three. Canvas signals mark the day and open the time popup; the
 * popup's finished signal sends the edited times back to the marked canvas. LoadScheduleTemplate()
 * turns data into bars, and GetCurTemplateData() reads the bars, not the loaded data. The setters
 * also remember their values, because a Holiday row can be added after they have run.
 */
#include <vorel/Schedule/ScheduleFrame.h>

#include "Schedule/DayPixels.h"

#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Common/ShareTools.h>
#include <vorel/Schedule/GraphicsView.h>
#include <vorel/Schedule/ScheduleDayScene.h>
#include <vorel/Schedule/ScheduleTimeFrame.h>
#include <vorel/Schedule/ScheduleTimeItem.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorel {
namespace {

constexpr int kWeekDays = 7;
// Rows count from 0, so the weekdays take 0 to 6 and this is the next one.
constexpr int kHolidayRow = 7;
constexpr int kMaxItemLimit = 8;
constexpr QSize kDayButtonSize(50, 34);
// The canvas plus the margins set in InitScheduleWeek(): 9 + 576 + 50 = 635 wide and 26 + 14 + 4 =
// 44 high. Changing the canvas or the margins means changing this too.
constexpr QSize kOuterSize(635, 44);
constexpr QRectF kDayRect(0, 0, 576, 14);
// Where the time popup opens: left of the pointer, and below the top of the day's row.
constexpr int kPopupLeftOfMouse = 68;
constexpr int kPopupBelowRow = 42;

const QString g_strDayBtn = QStringLiteral("DayBtn");
const QString g_strSelectedDayBtn = QStringLiteral("SelectedDayBtn");

/// The day's periods in the order their bars were added.
std::vector<ScheduleData> dayPeriods(const ScheduleDayScene *pScene)
{
    std::vector<ScheduleData> periods;
    const QList<ScheduleTimeItem *> bars = detail::barsOf(pScene);
    for (const ScheduleTimeItem *pBar : bars) {
        QTime begin, end;
        pBar->GetGeometry(begin, end);
        periods.emplace_back(begin, end, pBar->GetItemType());
    }
    return periods;
}

void selectAllBars(ScheduleDayScene *pScene)
{
    // One selection change for the whole day, not one per bar.
    QPainterPath area;
    // One pixel larger on each side, so a bar flush with an end of the canvas still lies inside
    // the area.
    area.addRect(pScene->sceneRect().adjusted(-1, -1, 1, 1));
    pScene->setSelectionArea(area, Qt::IntersectsItemShape);
}

} // namespace

ScheduleFrame::ScheduleFrame(QWidget *parent)
    : QFrame(parent)
{
    setMouseTracking(true);
    m_pLayout = new QFormLayout(this);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(9);
    m_pLayout->setContentsMargins(8, 15, 50, 15);

    // Remembered for a Holiday row that comes later.
    connect(this, &ScheduleFrame::SignalTypeChange, this, [this](ScheduleData::ScheduleItemType type) {
        m_eType = type;
        // Tells a chosen type from the member's initial value, so applySettings() leaves a new
        // row's type alone until one was chosen.
        m_bTypeSet = true;
    });

    for (int iDay = 0; iDay < kWeekDays; ++iDay)
        InitScheduleWeek(iDay);

    m_pTimeFrame = new ScheduleTimeFrame(this);
    m_pTimeFrame->setEnabled(false);
    m_pTimeFrame->hide();
    connect(m_pTimeFrame, &ScheduleTimeFrame::SignalEditingFinished, this, &ScheduleFrame::OnScheduleTimeEditFinished);
}

// The rows are child widgets, which the base class destructor deletes after this class's members
// are gone.
ScheduleFrame::~ScheduleFrame()
{
    // A canvas destroyed with a selected bar still reports the selection change; nobody here may hear it.
    for (ScheduleDayScene *pScene : qAsConst(m_vecScenes))
        pScene->disconnect(this);
}

// Appends one entry to each of the three lists, so rows must be created in ascending order without
// gaps; otherwise the layout row and the list index would differ.
void ScheduleFrame::InitScheduleWeek(int iDay)
{
    auto *pButton = new QPushButton(this);
    pButton->setObjectName(g_strDayBtn);
    pButton->setFixedSize(kDayButtonSize);
    // QLocale counts days from 1 for Monday to 7 for Sunday: row 0 asks for day 1, row 6 for day
    // 7. Row 7 would ask for day 8, which does not exist, hence its own text.
    pButton->setText(iDay == kHolidayRow ? tr("Holiday") : GetGuiLocale().dayName(iDay + 1, QLocale::ShortFormat));
    connect(pButton, &QPushButton::clicked, this, &ScheduleFrame::OnBtnClickedDay);
    m_vecDayBtns.append(pButton);

    auto *pLabelColumn = new QVBoxLayout;
    pLabelColumn->addSpacerItem(new QSpacerItem(10, 13, QSizePolicy::Minimum, QSizePolicy::Fixed));
    pLabelColumn->addWidget(pButton);
    m_pLayout->setLayout(iDay, QFormLayout::LabelRole, pLabelColumn);

    auto *pOuter = new QWidget(this);
    pOuter->setObjectName(QStringLiteral("pScheduleOuter"));
    pOuter->setFixedSize(kOuterSize);
    auto *pOuterLayout = new QGridLayout(pOuter);
    pOuterLayout->setContentsMargins(9, 26, 50, 4);
    m_pLayout->setWidget(iDay, QFormLayout::FieldRole, pOuter);

    auto *pScene = new ScheduleDayScene(kDayRect.x(), kDayRect.y(), kDayRect.width(), kDayRect.height(), pOuter);
    auto *pView = new GraphicsView(pScene, pOuter);
    pView->setFixedSize(kDayRect.size().toSize());
    pOuterLayout->addWidget(pView);
    m_vecScenes.append(pScene);
    m_vecViews.append(pView);

    connect(pScene, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::OnSceneSelectChaned);
    connect(pScene, &ScheduleDayScene::SignalTimeItemChange, this, &ScheduleFrame::OnTimeItemChange);
    // This signal and the type change go to each canvas, so one emission serves the whole grid.
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, pScene, &ScheduleDayScene::DeleteSelectItem);
    connect(pScene, &ScheduleDayScene::SignalTimeItemDeleteSelect, this, &ScheduleFrame::OnTimeItemDeleteSelect);
    connect(this, &ScheduleFrame::SignalTypeChange, pScene, &ScheduleDayScene::OnTypeChange);
}

// Gives a late row what the setters already told the others. A setting whose flag is still false
// is skipped, so the row keeps its own default.
void ScheduleFrame::applySettings(int iRow)
{
    ScheduleDayScene *pScene = m_vecScenes.at(iRow);
    GraphicsView *pView = m_vecViews.at(iRow);
    pScene->SetMaxItemNum(m_iMaxItemNum);
    if (m_bEnableEditSet)
        pScene->SetEnableEdit(m_bEnableEdit);
    if (m_bTypeSet)
        pScene->OnTypeChange(m_eType);
    if (m_bFilterSet)
        pView->SetMouseChaned(m_bFilter);
    if (m_bCursorSet)
        pView->SetCursor(m_cursor);
}

void ScheduleFrame::LoadHoliday()
{
    // With seven rows the test is 7 > 7 and the row is added; with eight it is 8 > 7, so a second
    // call does nothing.
    if (m_vecScenes.size() > kHolidayRow)
        return;
    InitScheduleWeek(kHolidayRow);
    applySettings(kHolidayRow);
}

void ScheduleFrame::markRow(int iRow, bool bSelected)
{
    QPushButton *pButton = m_vecDayBtns.at(iRow);
    QFont font = pButton->font();
    if (font.underline() != bSelected) {
        font.setUnderline(bSelected);
        pButton->setFont(font);
    }
    m_vecScenes.at(iRow)->SetSelected(bSelected);
    const QString &strName = bSelected ? g_strSelectedDayBtn : g_strDayBtn;
    // Polishing is the costly part of a drag step; a button that keeps its name keeps its look.
    if (pButton->objectName() != strName) {
        // The name must change before the style is reloaded, since style sheet rules can select by
        // object name.
        pButton->setObjectName(strName);
        ShareTools::reloadStyle(pButton);
    }
}

// Marks the given canvas and unmarks the others. Null, or a canvas that is not in the grid, leaves
// no day current and emits nothing.
void ScheduleFrame::SetSelectScene(ScheduleDayScene *scene)
{
    m_iCurrentDay = -1;
    for (int iRow = 0; iRow < m_vecScenes.size(); ++iRow) {
        ScheduleDayScene *pScene = m_vecScenes.at(iRow);
        if (pScene == scene) {
            m_iCurrentDay = iRow;
            markRow(iRow, true);
        } else if (pScene->IsSelected()) {
            markRow(iRow, false);
        }
    }
    // Emitted last, when the rows are settled, because a slot may delete the grid.
    if (m_iCurrentDay >= 0)
        emit SignalScenceSelected(true);
}

void ScheduleFrame::SetNoSelected()
{
    SetSelectScene(nullptr);
    m_pTimeFrame->hide();
}

// Counts from 1, with 0 for no day: row 2 gives 3, and -1 gives 0.
int ScheduleFrame::GetCurrentSceneDay() const
{
    return m_iCurrentDay + 1;
}

void ScheduleFrame::OnBtnClickedDay()
{
    // Works only as a slot of a day button; with another sender, or none, indexOf() gives -1 and
    // nothing changes.
    const int iClicked = m_vecDayBtns.indexOf(qobject_cast<QPushButton *>(sender()));
    if (iClicked < 0)
        return;
    m_iCurrentDay = iClicked;
    for (int iRow = 0; iRow < m_vecScenes.size(); ++iRow) {
        // The row is marked before its bars are selected, because a bar draws its selection
        // outline only on a marked canvas.
        markRow(iRow, iRow == iClicked);
        if (iRow == iClicked)
            selectAllBars(m_vecScenes.at(iRow));
    }
    m_pTimeFrame->hide();
    // A day without bars reports false, as there is nothing on it to remove.
    emit SignalScenceSelected(!m_vecScenes.at(iClicked)->items().isEmpty());
}

void ScheduleFrame::OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse)
{
    auto *pScene = qobject_cast<ScheduleDayScene *>(sender());
    const int iRow = m_vecScenes.indexOf(pScene);
    if (iRow < 0)
        return;
    const QPointer<ScheduleFrame> pAlive(this);
    SetSelectScene(pScene);
    // Selecting the day emits SignalScenceSelected(), whose slot may have deleted the grid.
    if (!pAlive)
        return;
    // The bars report the pointer in screen coordinates.
    const QPoint pos = mapFromGlobal(ptMouse);
    const QWidget *pOuter = m_vecViews.at(iRow)->parentWidget();
    // The outer widget is a direct child, so its y() is already in this frame's coordinates. A
    // pointer at x = 300 over a row at y = 100 puts the popup at (232, 142).
    m_pTimeFrame->move(pos.x() - kPopupLeftOfMouse, pOuter->y() + kPopupBelowRow);
    m_pTimeFrame->SetTimes(timeStart, timeStop);
    // A Holiday row is created after the popup and would otherwise lie on top of it.
    m_pTimeFrame->raise();
    m_pTimeFrame->show();
    update();
}

// The popup does not know its day, so the marked canvas stands for it. With no marked canvas the
// times are dropped.
void ScheduleFrame::OnScheduleTimeEditFinished(QTime tmStartTime, QTime tmStopTime)
{
    const auto selected = std::find_if(m_vecScenes.cbegin(), m_vecScenes.cend(),
                                       [](const ScheduleDayScene *pScene) { return pScene->IsSelected(); });
    if (selected != m_vecScenes.cend())
        (*selected)->ModifyTimeItemLastSelect(tmStartTime, tmStopTime, this);
}

void ScheduleFrame::OnSceneSelectChaned(bool bSel)
{
    if (!bSel)
        m_pTimeFrame->hide();
    emit SignalScenceSelected(bSel);
}

void ScheduleFrame::OnTimeItemDeleteSelect()
{
    m_pTimeFrame->hide();
}

void ScheduleFrame::OnCheckdDay(int iDay)
{
    // The current day counts from 0 and iDay from 1, as OnCopy() expects. With no current day it
    // passes -1, which is refused there.
    OnCopy(m_iCurrentDay, iDay);
}

// Replaces the target day's bars with those of the source. iForm counts from 0 and iTo from 1:
// OnCopy(0, 3) copies row 0 to row 2.
void ScheduleFrame::OnCopy(int iForm, int iTo)
{
    const int iTarget = iTo - 1;
    if (iForm < 0 || iForm >= m_vecScenes.size() || iTarget == iForm || iTarget < 0 || iTarget >= m_vecScenes.size())
        return;
    const std::vector<ScheduleData> periods = dayPeriods(m_vecScenes.at(iForm));
    ScheduleDayScene *pTarget = m_vecScenes.at(iTarget);
    pTarget->clear();
    for (const ScheduleData &period : periods)
        pTarget->AddTimeItem(period.GetBeginTime(), period.GetEndTime(), period.GetScheduleType());
    // Set explicitly, so that copying an empty day, which adds no bar, also counts as a change.
    pTarget->SetModify(true);
}

void ScheduleFrame::Clear()
{
    // Days that had no bars are marked as modified too.
    for (ScheduleDayScene *pScene : qAsConst(m_vecScenes))
        pScene->SetModify(true);
    for (ScheduleDayScene *pScene : qAsConst(m_vecScenes))
        pScene->clear();
    m_pTimeFrame->hide();
}

void ScheduleFrame::LoadScheduleTemplate(QMap<int, std::vector<ScheduleData>> week)
{
    m_template = std::move(week);
    // The edit state goes to the canvases below, so a row added later has to receive it as well.
    m_bEnableEditSet = true;
    for (int iDay = 0; iDay < m_vecScenes.size(); ++iDay) {
        ScheduleDayScene *pScene = m_vecScenes.at(iDay);
        pScene->SetModify(false);
        pScene->clear();
        pScene->SetEnableEdit(m_bEnableEdit);
        // operator[] inserts an empty entry for a missing day, which therefore shows no bars.
        const std::vector<ScheduleData> &periods = m_template[iDay];
        // The cast relies on SetMaxItemNum() refusing negative limits. With a limit of 6 and 8
        // periods, the first 6 are taken.
        const size_t nShown = std::min(periods.size(), static_cast<size_t>(m_iMaxItemNum));
        for (size_t i = 0; i < nShown; ++i) {
            const ScheduleData &period = periods.at(i);
            // A period without length gets no bar, yet it still uses one of the nShown places.
            if (period.GetBeginTime() != period.GetEndTime())
                pScene->AddTimeItem(period.GetBeginTime(), period.GetEndTime(), period.GetScheduleType());
        }
    }
}

// Each row gets a key, even a day without bars.
QMap<int, std::vector<ScheduleData>> ScheduleFrame::GetCurTemplateData() const
{
    QMap<int, std::vector<ScheduleData>> week;
    for (int iDay = 0; iDay < m_vecScenes.size(); ++iDay)
        week.insert(iDay, dayPeriods(m_vecScenes.at(iDay)));
    return week;
}

bool ScheduleFrame::CheckForSave()
{
    return std::any_of(m_vecScenes.cbegin(), m_vecScenes.cend(),
                       [](const ScheduleDayScene *pScene) { return pScene->HasModify(); });
}

void ScheduleFrame::SetMaxItemNum(int iMaxNum)
{
    if (iMaxNum < 0 || iMaxNum == m_iMaxItemNum)
        return;
    m_iMaxItemNum = iMaxNum;
    // Above the limit, the value only bounds what LoadScheduleTemplate() shows; the existing
    // canvases keep their earlier one.
    if (iMaxNum > kMaxItemLimit)
        return;
    for (ScheduleDayScene *pScene : qAsConst(m_vecScenes))
        pScene->SetMaxItemNum(iMaxNum);
}

void ScheduleFrame::SetEnableEdit(bool bEnable)
{
    if (bEnable == m_bEnableEdit)
        return;
    m_bEnableEdit = bEnable;
    m_bEnableEditSet = true;
    m_pTimeFrame->setEnabled(bEnable);
    for (ScheduleDayScene *pScene : qAsConst(m_vecScenes))
        pScene->SetEnableEdit(bEnable);
}

void ScheduleFrame::SetFilter(bool bFilter)
{
    m_bFilter = bFilter;
    m_bFilterSet = true;
    for (GraphicsView *pView : qAsConst(m_vecViews))
        pView->SetMouseChaned(bFilter);
}

void ScheduleFrame::SetCursor(const QCursor &cursor)
{
    m_cursor = cursor;
    m_bCursorSet = true;
    for (GraphicsView *pView : qAsConst(m_vecViews))
        pView->SetCursor(cursor);
}

} // namespace vorel
