#pragma once

#include <vorel/Export.h>
#include <vorel/Schedule/ScheduleData.h>

#include <QCursor>
#include <QFrame>
#include <QMap>
#include <QTime>
#include <QVector>

#include <vector>

class QFormLayout;
class QPushButton;

namespace vorel {

class GraphicsView;
class ScheduleDayScene;
class ScheduleTimeFrame;

/// The week of a schedule: one row per day, Monday to Sunday and optionally Holiday, each a day button beside a
/// day canvas (ScheduleDayScene) of 576 x 14 px.
///
/// Touching a period (a press, a move, a resize, but not drawing a new one) selects its day and opens the time
/// popup under it; the times typed there go to the selected day, which may refuse them with a toast. A click on
/// a day button selects that day and all its periods. OnCheckdDay() copies the selected day to another one.
/// The week comes in through LoadScheduleTemplate() and goes out through GetCurTemplateData(), keyed by day
/// index (0 Monday ... 6 Sunday, 7 Holiday), each day's periods in the order they were added, not by time.
///
/// The grid owns its canvases, views and popup. Style-sheet hooks: "DayBtn" and "SelectedDayBtn" (the day
/// buttons, whose font is underlined while selected), "pScheduleOuter" (the area around each day's view) and the
/// popup's names (see ScheduleTimeFrame). It needs 745 x 415 px, or 471 with the Holiday row.
class HALVEX_EXPORT ScheduleFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ScheduleFrame(QWidget *parent = nullptr);
    ~ScheduleFrame() override;

    /// Adds the Holiday row, once; it takes the settings given to the grid so far.
    void LoadHoliday();

    /// Makes the canvas's row the selected day; null leaves no day selected.
    void SetSelectScene(ScheduleDayScene *scene);
    /// No day selected, and the time popup hidden.
    void SetNoSelected();
    /// The selected row plus one; 0 while none is selected.
    int GetCurrentSceneDay() const;

    /// Shows the week: at most the maximum number of periods per day, in order, skipping those that begin where
    /// they end; days missing from it are shown empty. Every day is then unmodified.
    void LoadScheduleTemplate(QMap<int, std::vector<ScheduleData>> week);
    /// Every day of the grid, empty ones included.
    QMap<int, std::vector<ScheduleData>> GetCurTemplateData() const;
    /// Whether any day was changed since it was loaded.
    bool CheckForSave();
    /// Removes every period; every day counts as changed, even one that was empty.
    void Clear();

    /// The most periods a day may hold, 0 to 8 (8 at first); a negative number is ignored.
    void SetMaxItemNum(int iMaxNum);
    /// Whether periods can be drawn and dragged. A new grid reads false while its canvases allow editing, until
    /// the first load hands the flag to them.
    void SetEnableEdit(bool bEnable);
    /// True blocks every view's mouse moves, so that no period can be drawn or dragged; presses still select.
    void SetFilter(bool bFilter);
    /// The cursor shown over the empty parts of every day.
    void SetCursor(const QCursor &cursor);

Q_SIGNALS:
    /// Relayed to every canvas: the kind of the periods drawn from now on.
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
    /// Relayed to every canvas; the selected one deletes its selected periods.
    void SignalDeleteSelectItem();
    /// Whether the selected day has periods selected.
    void SignalScenceSelected(bool bSel);

public Q_SLOTS:
    /// Copies the selected day to the day of the copy popup's id (1 Monday ... 8 Holiday).
    void OnCheckdDay(int iDay);
    void OnTimeItemDeleteSelect();

private Q_SLOTS:
    void OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void OnCopy(int iForm, int iTo);
    void OnBtnClickedDay();
    void OnSceneSelectChaned(bool bSel);
    void OnScheduleTimeEditFinished(QTime tmStartTime, QTime tmStopTime);

private:
    void InitScheduleWeek(int iDay);
    void applySettings(int iRow);
    void markRow(int iRow, bool bSelected);

    QVector<QPushButton *> m_vecDayBtns;
    QVector<ScheduleDayScene *> m_vecScenes;
    QVector<GraphicsView *> m_vecViews;
    ScheduleTimeFrame *m_pTimeFrame = nullptr;
    int m_iCurrentDay = -1;
    int m_iMaxItemNum = 8;
    bool m_bFilter = false;
    bool m_bEnableEdit = false;
    QFormLayout *m_pLayout = nullptr;
    QMap<int, std::vector<ScheduleData>> m_template;

    // What the grid was told before a late Holiday row existed, handed to it when it comes.
    bool m_bFilterSet = false;
    bool m_bEnableEditSet = false;
    bool m_bCursorSet = false;
    bool m_bTypeSet = false;
    QCursor m_cursor;
    ScheduleData::ScheduleItemType m_eType = ScheduleData::ContinuousType;
};

} // namespace vorel
