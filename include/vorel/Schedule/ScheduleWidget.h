#pragma once

#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Export.h>
#include <vorel/Schedule/ScheduleData.h>

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QPushButton;

namespace vorel {

class RadioEditComb;
class RegExpValidator;
class ScheduleDaySelect;

/// The dialog in which the user picks, views and edits the weekly templates of a recording or capture schedule.
///
/// On the left are eleven template rows: the fixed templates ("Day Template", "Business Day" and, unless only
/// events are scheduled, "Event Template"), which are read-only, and the editable ones, whose names the user can
/// change in place. A twelfth, hidden template (id 1000, "Custom") holds a week that follows no named template.
/// Ids are 0 to 10 and 1000; as list indexes, 1000 is the last one. On the right the kind buttons choose the kind
/// of the periods drawn next, beside Remove, Delete All and Copy to, above the week grid (ScheduleFrame).
///
/// The host fills the templates (AddScheduleTemplate(), SetTemplateName()), chooses the current one
/// (SetCurrentTemplate(), or SetRecordParameters() with a week of its own for the custom template) and runs the
/// dialog. Confirm checks the names (none blank, none twice), offers to keep a changed custom week as a template,
/// emits SignalSaveTemplateModified() and SignalSaveTempNameModified() for what changed and accepts; the host then
/// reads GetCurrentTemplate(), GetRecordParameters(), GetModifiedTempData() and GetModifiedTempName(). A template
/// left with unsaved edits for another keeps them in its list entry. Cancel rejects at once; the close button
/// asks first when something was changed. The dialog swallows every key, Escape included. A slot may delete the
/// dialog.
///
/// Style-sheet hooks: the form "ScheduleWidgetClass", the rows "pDayFrame" ... "pCustomFrame" (the editable ones
/// become "SelectRadioEditComb" or "RadioEditComb" once selection has passed them), the buttons "m_pBtnContinuous",
/// "m_pBtnEvent", "m_pBtnCommand", "m_pBtnReserved", "m_pBtnRemove", "m_pBtnEmpty", "m_pBtnCopy", "m_pBtnSaveAs"
/// and "m_pBtnEditTemp" (the kind buttons lose their names: the current kind's button is "CurSelectedBtn" while
/// the template is editable, and its icon becomes the cursor over the days), and the grid "m_pScheduleFrame".
class HALVEX_EXPORT ScheduleWidget : public BaseDialog
{
    Q_OBJECT

public:
    enum Options : int {
        RecordingOption = 0, ///< kinds continuous, event and command
        CaptureOption = 1,   ///< kinds "Schedule Capture" and "Event Capture"
        EventOnlyOption = 2, ///< no kind buttons, every period an event; two fixed templates
    };

    /// 925 x 555, without a Holiday row.
    explicit ScheduleWidget(QWidget *parent = nullptr);
    explicit ScheduleWidget(Options options, QWidget *parent = nullptr);
    /// 925 x 570 with the Holiday row (templates of 8 days); without it 925 x 555 with the grid 400 px high.
    ScheduleWidget(Options options, bool bHoliday, QWidget *parent = nullptr);
    ~ScheduleWidget() override;

    /// Template j takes the days of list[j], from Monday up to the highest day it holds; days it skips become
    /// empty, days after the highest keep theirs.
    void AddScheduleTemplate(const QList<QMap<int, std::vector<ScheduleData>>> &list);
    /// A non-empty names[i] becomes the name of template i. The row shows at most 32 bytes of it, but the name
    /// is kept whole as long as the user does not change the row.
    void SetTemplateName(const QList<QString> &names);
    void SetCurrentTemplate(int id);
    /// Shows template `id`. For 1000 the custom template first takes the days of `week`, as AddScheduleTemplate()
    /// does; for 0 to 10 `week` is not used; other ids are ignored.
    void SetRecordParameters(int id, const QMap<int, std::vector<ScheduleData>> &week);
    /// The week as the grid shows it now.
    QMap<int, std::vector<ScheduleData>> GetRecordParameters() const;
    /// -1 until a template is chosen.
    int GetCurrentTemplate() const;
    /// Every template by list index, and whether its periods were changed here. Nothing with a null pointer.
    void GetModifiedTempData(QList<QMap<int, std::vector<ScheduleData>>> *data, QList<bool> *flags);
    /// Every template's name by list index, and whether the last Confirm renamed it. Nothing with a null pointer.
    void GetModifiedTempName(QList<QString> *names, QList<bool> *flags);
    /// The text of the selected row, or an empty text.
    QString GetTempText();
    /// The text of the row with that id, else that of the custom row.
    QString GetTempTextByIndex(int id) const;
    /// Passed to the grid (see ScheduleFrame::SetMaxItemNum()).
    void SetMaxItemNum(int iMaxNum);
    void SetCommandTypeShown(bool bShown);

Q_SIGNALS:
    /// Also relayed to the grid: the kind of the periods drawn from now on.
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
    /// Relayed to the grid, whose selected day deletes its selected periods.
    void SignalDeleteSelectItem();
    /// On Confirm after periods of a named template changed, and after a click on "Save to Schedule Template".
    void SignalSaveTemplateModified();
    /// On Confirm after the user renamed templates.
    void SignalSaveTempNameModified();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnCommand();
    void OnBtnIntellRecord();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int iType);
    void OnScenceSelected(bool bSel);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();
    void OnCustomizedTemplateSaveAs();

private:
    struct Form;
    struct KindButton
    {
        QPushButton *pButton;
        ScheduleData::ScheduleItemType eType;
    };

    void InitSchedule();
    void initRows();
    void connectButtons();
    void InitTempByType(int id);
    void selectRow(int id);
    bool SaveTemplateName();
    bool refuseName(RadioEditComb *pRow, const QString &strText);
    bool TemplateNameModified();
    void SaveCurrentTemplate();
    void storeBack(int id);
    int templateIndex(int id) const;
    void saveCustomAs(bool bFromButton);
    QMap<int, std::vector<ScheduleData>> GetEmptyTemplate() const;
    void ResetStyleSheet();
    bool TestOptions(Options options) const;
    bool isEditable(int id) const;
    void chooseKind(ScheduleData::ScheduleItemType type);
    std::array<KindButton, 4> kindButtons() const;
    int dayCount() const;

    std::unique_ptr<Form> m_pForm;
    int m_iCurrentTemplate = -1;
    QPointer<ScheduleDaySelect> m_pDaySelect;
    Options m_eOptions = RecordingOption;
    bool m_bHoliday = false;
    bool m_bEditable = false;
    ScheduleData::ScheduleItemType m_eType = ScheduleData::ContinuousType;
    bool m_bDataModified = false;
    bool m_bNameModified = false;
    int m_iFixedCount = 3;
    QList<QMap<int, std::vector<ScheduleData>>> m_templates;
    QList<bool> m_dataModifiedFlags;
    QList<bool> m_nameModifiedFlags;
    QList<QString> m_names;

    QList<RadioEditComb *> m_rows;
    /// What each row held after SetTemplateName() or the last Confirm: a row counts as renamed only when its
    /// text differs from this, as the row may have cut a long host name.
    QList<QString> m_shownNames;
    RegExpValidator *m_pNameValidator = nullptr;
    /// Set while a template switch runs: the rows hidden or reselected meanwhile pass the focus around, and
    /// their selection signals must not start another switch.
    bool m_bSwitching = false;
};

} // namespace vorel
