/*
 * Runs a dialog that lists week templates and shows the selected one in a single ScheduleFrame
 * grid. Weeks, rows, names and modified flags are parallel lists in the order of g_templateRows,
 * so one index from templateIndex() fits them all. Edits live in the grid until OnTempChanged()
 * stores them under the old id, sets the tools for the new one and loads its week. A caller that
 * reads the templates while one is still being edited has to call SaveCurrentTemplate() first.
 * Type and delete signals pass through the grid to its canvases.
 */
#include "Schedule/ScheduleWidgetForm.h"
#include "Schedule/WeekTemplates.h"

#include <vorel/Common/RegExpValidator.h>
#include <vorel/Common/ShareTools.h>
#include <vorel/Controls/RadioEditComb.h>
#include <vorel/Schedule/ScheduleDaySelect.h>
#include <vorel/Schedule/ScheduleFrame.h>

#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>

namespace vorel {

using detail::kCustomTemplateId;
using detail::kLastNamedTemplate;

namespace {

constexpr QSize kDialogSize(925, 555);
constexpr QSize kHolidayDialogSize(925, 570);
constexpr int kGridHeightWithoutHoliday = 400;
constexpr int kCustomDialogWidth = 750;
constexpr QMargins kCustomSideMargins(1, 0, 2, 0);
constexpr int kNameMaxBytes = 32;
constexpr int kWeekDays = 7;
constexpr int kWeekDaysWithHoliday = 8;
constexpr QSize kKindCursorSize(16, 16);

// Names a row widget by pointer to member, so the table can be constant and serve each dialog's
// own form.
struct TemplateRow
{
    RadioEditComb *Ui::ScheduleWidgetClass::*pRow;
    const char *szName;          ///< with recording and capture
    const char *szEventOnlyName; ///< when only events are scheduled
};

// Only marks the text for translation and leaves it unchanged. The context has to match the class,
// because initRows() looks the text up with tr().
#define TEMPLATE_NAME(text) QT_TRANSLATE_NOOP("vorel::ScheduleWidget", text)
// In creation order, which is the list index of every template list.
const TemplateRow g_templateRows[] = {
    {&Ui::ScheduleWidgetClass::pDayFrame, TEMPLATE_NAME("Day Template"), TEMPLATE_NAME("Day Template")},
    {&Ui::ScheduleWidgetClass::pWorkDayFrame, TEMPLATE_NAME("Business Day"), TEMPLATE_NAME("Business Day")},
    {&Ui::ScheduleWidgetClass::pAlarmFrame, TEMPLATE_NAME("Event Template"), TEMPLATE_NAME("Template01")},
    {&Ui::ScheduleWidgetClass::pTemp01Frame, TEMPLATE_NAME("Template01"), TEMPLATE_NAME("Template02")},
    {&Ui::ScheduleWidgetClass::pTemp02Frame, TEMPLATE_NAME("Template02"), TEMPLATE_NAME("Template03")},
    {&Ui::ScheduleWidgetClass::pTemp03Frame, TEMPLATE_NAME("Template03"), TEMPLATE_NAME("Template04")},
    {&Ui::ScheduleWidgetClass::pTemp04Frame, TEMPLATE_NAME("Template04"), TEMPLATE_NAME("Template05")},
    {&Ui::ScheduleWidgetClass::pTemp05Frame, TEMPLATE_NAME("Template05"), TEMPLATE_NAME("Template06")},
    {&Ui::ScheduleWidgetClass::pTemp06Frame, TEMPLATE_NAME("Template06"), TEMPLATE_NAME("Template07")},
    {&Ui::ScheduleWidgetClass::pTemp07Frame, TEMPLATE_NAME("Template07"), TEMPLATE_NAME("Template08")},
    {&Ui::ScheduleWidgetClass::pTemp08Frame, TEMPLATE_NAME("Template08"), TEMPLATE_NAME("Template09")},
    {&Ui::ScheduleWidgetClass::pCustomFrame, TEMPLATE_NAME("Custom"), TEMPLATE_NAME("Custom")},
};
#undef TEMPLATE_NAME

const QString g_strCurrentKind = QStringLiteral("CurSelectedBtn");

} // namespace

// Without options the dialog starts in recording mode.
ScheduleWidget::ScheduleWidget(QWidget *parent)
    : ScheduleWidget(RecordingOption, parent)
{}

ScheduleWidget::ScheduleWidget(Options options, QWidget *parent)
    : BaseDialog(parent)
    , m_pForm(std::make_unique<Form>())
    , m_eOptions(options)
{
    InitSchedule();
    setFixedSize(kDialogSize);
}

// m_bHoliday is set before the body because InitSchedule() already needs it for the grid's rows
// and for the length of the empty weeks.
ScheduleWidget::ScheduleWidget(Options options, bool bHoliday, QWidget *parent)
    : BaseDialog(parent)
    , m_pForm(std::make_unique<Form>())
    , m_eOptions(options)
    , m_bHoliday(bHoliday)
{
    InitSchedule();
    if (bHoliday) {
        setFixedSize(kHolidayDialogSize);
    } else {
        setFixedSize(kDialogSize);
        m_pForm->m_pScheduleFrame->setFixedHeight(kGridHeightWithoutHoliday);
    }
}

ScheduleWidget::~ScheduleWidget() = default;

void ScheduleWidget::InitSchedule()
{
    setCloseButtonVisible(true);
    setTitle(tr("Templates Management"));
    setConfirmButtonText(tr("OK"));

    m_pForm->setupUi(getSetupUiWidget());
    m_pForm->m_pBtnReserved->hide();
    m_pForm->m_pBtnEditTemp->hide();
    m_pForm->m_pBtnSaveAs->hide();
    m_pForm->m_pBtnRemove->setToolTip(tr("Remove"));
    m_pForm->m_pBtnEmpty->setToolTip(tr("Delete All"));
    m_pForm->m_pBtnCopy->setToolTip(tr("Copy to"));
    connect(m_pForm->m_pBtnSaveAs, &QPushButton::clicked, this, &ScheduleWidget::OnCustomizedTemplateSaveAs);

    // Each row of the table gets an empty week and a cleared flag, the custom template included.
    const int iTemplates = static_cast<int>(std::size(g_templateRows));
    for (int i = 0; i < iTemplates; ++i) {
        m_templates.append(GetEmptyTemplate());
        m_dataModifiedFlags.append(false);
    }
    ScheduleFrame *pGrid = m_pForm->m_pScheduleFrame;
    if (m_bHoliday)
        pGrid->LoadHoliday();
    // Must be connected before the emission below, or the grid would miss the type set for
    // event-only mode.
    connect(this, &ScheduleWidget::SignalTypeChange, pGrid, &ScheduleFrame::SignalTypeChange);

    if (TestOptions(CaptureOption)) {
        m_pForm->m_pBtnContinuous->setText(tr("Schedule Capture"));
        m_pForm->m_pBtnEvent->setText(tr("Event Capture"));
        m_pForm->m_pBtnCommand->hide();
    } else if (TestOptions(EventOnlyOption)) {
        m_eType = ScheduleData::EventType;
        emit SignalTypeChange(m_eType);
    }
    connectButtons();
    initRows();

    connect(this, &ScheduleWidget::SignalDeleteSelectItem, pGrid, &ScheduleFrame::SignalDeleteSelectItem);
    connect(pGrid, &ScheduleFrame::SignalScenceSelected, this, &ScheduleWidget::OnScenceSelected);

    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &ScheduleWidget::OnConfirm);
    setCancelButtonBehavior(false);
    connect(this, &BaseDialog::signalCancelButtonClicked, this, &ScheduleWidget::OnCancleClicked);
    setCloseBtnBehavior(false);
    connect(this, &BaseDialog::signalCloseButtonClicked, this, &ScheduleWidget::OnCloseClicked);

    // Only marks the first row and sets the tools for it. No week is loaded and m_iCurrentTemplate
    // is not touched; SetRecordParameters() or a row's signal does that.
    m_rows.first()->SetSelected(true, false);
    InitTempByType(0);
}

void ScheduleWidget::connectButtons()
{
    connect(m_pForm->m_pBtnContinuous, &QPushButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(m_pForm->m_pBtnEvent, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(m_pForm->m_pBtnCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCommand);
    connect(m_pForm->m_pBtnReserved, &QPushButton::clicked, this, &ScheduleWidget::OnBtnIntellRecord);
    connect(m_pForm->m_pBtnRemove, &QPushButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(m_pForm->m_pBtnEmpty, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(m_pForm->m_pBtnCopy, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(m_pForm->m_pBtnEditTemp, &QPushButton::clicked, this, &ScheduleWidget::OnEditTemplate);
}

void ScheduleWidget::initRows()
{
    const bool bEventOnly = TestOptions(EventOnlyOption);
    // Row 2 is the fixed "Event Template" in the other modes but a free "Template01" when only
    // events are scheduled, so one row fewer is fixed.
    m_iFixedCount = bEventOnly ? 2 : 3;
    if (bEventOnly) {
        // With events as the only type there is nothing to choose.
        for (const KindButton &kind : kindButtons())
            kind.pButton->hide();
    }
    m_pNameValidator = new RegExpValidator(kNameMaxBytes, this);

    const int iLast = static_cast<int>(std::size(g_templateRows)) - 1;
    for (int i = 0; i <= iLast; ++i) {
        const TemplateRow &entry = g_templateRows[i];
        RadioEditComb *pRow = m_pForm.get()->*entry.pRow;
        pRow->SetText(tr(bEventOnly ? entry.szEventOnlyName : entry.szName));
        pRow->SetShowOption(i < m_iFixedCount ? RadioEditComb::ShowRadioButton : RadioEditComb::ShowLineEdit);
        pRow->SetValidator(m_pNameValidator);
        // The last row carries the custom id instead of its index; templateIndex() translates it
        // back.
        pRow->SetId(i == iLast ? kCustomTemplateId : i);
        // Hidden but still in the lists, so that the custom template has an index like the others.
        if (i == iLast)
            pRow->hide();
        m_rows.append(pRow);
        // Read back from the row, so both lists start with the text the control really holds.
        m_names.append(pRow->GetText());
        m_shownNames.append(pRow->GetText());
        m_nameModifiedFlags.append(false);
        connect(pRow, &RadioEditComb::SignalSelected, this, &ScheduleWidget::OnTempChanged);
    }
}

// The one place that pairs buttons with types; hiding, enabling and styling all loop over it. It
// reads the form, so it can be used only after setupUi().
std::array<ScheduleWidget::KindButton, 4> ScheduleWidget::kindButtons() const
{
    return {{
        {m_pForm->m_pBtnContinuous, ScheduleData::ContinuousType},
        {m_pForm->m_pBtnEvent, ScheduleData::EventType},
        {m_pForm->m_pBtnCommand, ScheduleData::CommandType},
        {m_pForm->m_pBtnReserved, ScheduleData::IntelligentType},
    }};
}

// Compares the whole value and does not test single bits, so a combination of options matches none
// of them.
bool ScheduleWidget::TestOptions(Options options) const
{
    return m_eOptions == options;
}

int ScheduleWidget::dayCount() const
{
    return m_bHoliday ? kWeekDaysWithHoliday : kWeekDays;
}

QMap<int, std::vector<ScheduleData>> ScheduleWidget::GetEmptyTemplate() const
{
    return detail::emptyWeek(dayCount());
}

// Turns an id into a list index, or -1 if there is none. With twelve templates the custom id gives
// 11 and id 3 gives 3. Callers must check for -1 before they index a list.
int ScheduleWidget::templateIndex(int id) const
{
    if (id == kCustomTemplateId)
        return m_templates.size() - 1;
    return id >= 0 && id <= kLastNamedTemplate && id < m_templates.size() ? id : -1;
}

bool ScheduleWidget::isEditable(int id) const
{
    if (!TestOptions(RecordingOption) && !TestOptions(CaptureOption) && !TestOptions(EventOnlyOption))
        return false;
    // The fixed rows can be viewed but not changed. Id 2 is therefore editable in event-only mode
    // and locked in the others.
    return id >= m_iFixedCount && id <= kCustomTemplateId;
}

void ScheduleWidget::selectRow(int id)
{
    // Compares ids and not indexes, because the custom row has an id of its own.
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i)->SetSelected(m_rows.at(i)->GetId() == id, i >= m_iFixedCount);
}

// Sets title, rows and tools for a template, but neither loads its week nor makes it current. All
// is locked first and unlocked only if isEditable() agrees.
void ScheduleWidget::InitTempByType(int id)
{
    // Selecting rows can make them signal, and OnTempChanged() ignores that while the flag is set.
    // The rollback restores the earlier value, so a call from within OnTempChanged() leaves the
    // flag on for its caller.
    const QScopedValueRollback<bool> switching(m_bSwitching, true);
    ScheduleFrame *pGrid = m_pForm->m_pScheduleFrame;
    pGrid->SetFilter(true);
    for (const KindButton &kind : kindButtons())
        kind.pButton->setEnabled(false);
    // Remove and Copy stay off even for an editable template until OnScenceSelected() reports a
    // selection.
    for (QPushButton *pTool : {m_pForm->m_pBtnEmpty, m_pForm->m_pBtnRemove, m_pForm->m_pBtnCopy})
        pTool->setEnabled(false);
    m_bEditable = false;

    if (id == kCustomTemplateId) {
        setTitle(tr("Customized Schedule"));
        for (RadioEditComb *pRow : qAsConst(m_rows))
            pRow->hide();
        m_pForm->m_pBtnSaveAs->show();
        setFixedWidth(kCustomDialogWidth);
        // The narrow dialog leaves the week grid its width only without the centre's side margins.
        setCenterMargins(kCustomSideMargins.left(), kCustomSideMargins.top(), kCustomSideMargins.right(),
                         kCustomSideMargins.bottom());
    } else {
        selectRow(id);
    }

    m_bEditable = isEditable(id);
    if (m_bEditable) {
        for (const KindButton &kind : kindButtons())
            kind.pButton->setEnabled(true);
        m_pForm->m_pBtnEmpty->setEnabled(true);
        pGrid->SetFilter(false);
    }
    // Runs after m_bEditable has its new value, because the highlighted button depends on it.
    ResetStyleSheet();
    pGrid->SetEnableEdit(m_bEditable);
}

// Copies the grid's present content into the list, so it must run while the grid still shows the
// template with this id.
void ScheduleWidget::storeBack(int id)
{
    const int iIndex = templateIndex(id);
    if (iIndex < 0)
        return;
    m_templates[iIndex] = m_pForm->m_pScheduleFrame->GetCurTemplateData();
    m_dataModifiedFlags[iIndex] = true;
}

// Stores without asking CheckForSave(), so the template is flagged as modified even if nobody
// edited it. Without a current template nothing happens.
void ScheduleWidget::SaveCurrentTemplate()
{
    storeBack(m_iCurrentTemplate);
}

// The order matters: the old week is stored while the grid still shows it and m_iCurrentTemplate
// still names it; only then do the id and the tools change.
void ScheduleWidget::OnTempChanged(int iType)
{
    const int iIndex = templateIndex(iType);
    // Ignores signals caused by the switch itself, unknown ids and the template already shown.
    if (m_bSwitching || iIndex < 0 || iType == m_iCurrentTemplate)
        return;
    const QScopedValueRollback<bool> switching(m_bSwitching, true);
    ScheduleFrame *pGrid = m_pForm->m_pScheduleFrame;
    pGrid->SetNoSelected();
    if (m_rows.contains(qobject_cast<RadioEditComb *>(sender())))
        selectRow(iType);
    // Unedited weeks are not stored, so their flags stay clear. An id of -1 means that no template
    // was current yet.
    if (pGrid->CheckForSave() && m_iCurrentTemplate != -1) {
        m_bDataModified = true;
        storeBack(m_iCurrentTemplate);
    }
    m_iCurrentTemplate = iType;
    InitTempByType(iType);
    // Loaded last, when the grid already has the new edit state, which it passes on to its
    // canvases.
    pGrid->LoadScheduleTemplate(m_templates.at(iIndex));
}

// The week is used only for the custom id; for the others the stored week is shown.
void ScheduleWidget::SetRecordParameters(int id, const QMap<int, std::vector<ScheduleData>> &week)
{
    const int iIndex = templateIndex(id);
    if (iIndex < 0 || m_templates.isEmpty())
        return;
    if (id == kCustomTemplateId)
        detail::mergeWeek(m_templates[iIndex], week, dayCount());
    // Needed in addition to the load in OnTempChanged(), which returns early if the id is already
    // current.
    m_pForm->m_pScheduleFrame->LoadScheduleTemplate(m_templates.at(iIndex));
    OnTempChanged(id);
}

void ScheduleWidget::SetCurrentTemplate(int id)
{
    // The empty week is ignored for all but the custom id.
    SetRecordParameters(id, {});
}

// Matches by position and ignores what exceeds the shorter list: 20 weeks for 12 templates fill
// 12. Only the stored weeks change, so the grid shows them at the next load, and no modified flag
// is set.
void ScheduleWidget::AddScheduleTemplate(const QList<QMap<int, std::vector<ScheduleData>>> &list)
{
    const int iCount = std::min(list.size(), m_templates.size());
    for (int j = 0; j < iCount; ++j)
        detail::mergeWeek(m_templates[j], list.at(j), dayCount());
}

void ScheduleWidget::SetTemplateName(const QList<QString> &names)
{
    const int iCount = std::min(names.size(), m_rows.size());
    for (int i = 0; i < iCount; ++i) {
        // An empty name keeps the row's default text.
        if (names.at(i).isEmpty())
            continue;
        // Keeps the name as given, while m_shownNames gets what the row reports after taking it.
        m_names[i] = names.at(i);
        m_rows.at(i)->SetText(names.at(i));
        m_shownNames[i] = m_rows.at(i)->GetText();
    }
}

// Reads the live grid, so edits not yet stored are included.
QMap<int, std::vector<ScheduleData>> ScheduleWidget::GetRecordParameters() const
{
    return m_pForm->m_pScheduleFrame->GetCurTemplateData();
}

int ScheduleWidget::GetCurrentTemplate() const
{
    return m_iCurrentTemplate;
}

// Copies all templates, changed or not; the flag at the same index tells which were stored back.
// If either pointer is null, neither list is written.
void ScheduleWidget::GetModifiedTempData(QList<QMap<int, std::vector<ScheduleData>>> *data, QList<bool> *flags)
{
    if (!data || !flags)
        return;
    *data = m_templates;
    *flags = m_dataModifiedFlags;
}

void ScheduleWidget::GetModifiedTempName(QList<QString> *names, QList<bool> *flags)
{
    if (!names || !flags)
        return;
    *names = m_names;
    *flags = m_nameModifiedFlags;
}

QString ScheduleWidget::GetTempText()
{
    for (RadioEditComb *pRow : qAsConst(m_rows)) {
        if (pRow->IsSelected())
            return pRow->GetText();
    }
    // No row is selected.
    return QString();
}

QString ScheduleWidget::GetTempTextByIndex(int id) const
{
    for (RadioEditComb *pRow : m_rows) {
        if (pRow->GetId() == id)
            return pRow->GetText();
    }
    // An unknown id gets the text of the last row, the custom one.
    return m_rows.isEmpty() ? QString() : m_rows.last()->GetText();
}

void ScheduleWidget::SetMaxItemNum(int iMaxNum)
{
    m_pForm->m_pScheduleFrame->SetMaxItemNum(iMaxNum);
}

void ScheduleWidget::SetCommandTypeShown(bool bShown)
{
    m_pForm->m_pBtnCommand->setVisible(bShown);
}

// Highlights the button of the current type, or none if the template is locked. Names are set
// before each style reload, which has to see the new one.
void ScheduleWidget::ResetStyleSheet()
{
    for (const KindButton &kind : kindButtons()) {
        kind.pButton->setObjectName(QString());
        if (m_bEditable && kind.eType == m_eType) {
            kind.pButton->setObjectName(g_strCurrentKind);
            // The icon of the chosen button becomes the grid's cursor. A button without an icon
            // yields a null pixmap and leaves the cursor as it was.
            const QPixmap pixmap = kind.pButton->icon().pixmap(kKindCursorSize, QIcon::Normal, QIcon::On);
            if (!pixmap.isNull())
                m_pForm->m_pScheduleFrame->SetCursor(QCursor(pixmap));
        }
        ShareTools::reloadStyle(kind.pButton);
    }
    update();
}

// The grid hears of the type first. A slot may delete the dialog meanwhile, so members are touched
// only after the check, and m_eType is set before ResetStyleSheet() reads it.
void ScheduleWidget::chooseKind(ScheduleData::ScheduleItemType type)
{
    const QPointer<ScheduleWidget> pSelf(this);
    emit SignalTypeChange(type);
    if (!pSelf)
        return;
    m_eType = type;
    ResetStyleSheet();
}

void ScheduleWidget::OnBtnContinue()
{
    chooseKind(ScheduleData::ContinuousType);
}

void ScheduleWidget::OnBtnEvent()
{
    chooseKind(ScheduleData::EventType);
}

void ScheduleWidget::OnBtnCommand()
{
    chooseKind(ScheduleData::CommandType);
}

void ScheduleWidget::OnBtnIntellRecord()
{
    chooseKind(ScheduleData::IntelligentType);
}

void ScheduleWidget::OnBtnDelete()
{
    const QPointer<ScheduleWidget> pSelf(this);
    emit SignalDeleteSelectItem();
    if (pSelf)
        update();
}

void ScheduleWidget::OnBtnEmpty()
{
    // Empties only the grid. The stored week follows when the template is stored back, since
    // Clear() marks the days as modified.
    m_pForm->m_pScheduleFrame->Clear();
    update();
}

void ScheduleWidget::OnBtnCopy()
{
    // Created on first use and then kept. Connecting inside this branch matters: a connection per
    // click would run the copy several times.
    if (!m_pDaySelect) {
        m_pDaySelect = new ScheduleDaySelect(this, m_bHoliday);
        connect(m_pDaySelect, &ScheduleDaySelect::SignalCheckedDay, m_pForm->m_pScheduleFrame,
                &ScheduleFrame::OnCheckdDay);
    }
    // Both sides count days from 1, with 0 for no current day.
    m_pDaySelect->SetCurCheckedDay(m_pForm->m_pScheduleFrame->GetCurrentSceneDay());
    QPushButton *pCopy = m_pForm->m_pBtnCopy;
    m_pDaySelect->move(pCopy->mapToGlobal(pCopy->rect().bottomLeft()));
    m_pDaySelect->show();
}

void ScheduleWidget::OnScenceSelected(bool bSel)
{
    // A selection in a locked template enables nothing.
    const bool bEnable = bSel && m_bEditable;
    m_pForm->m_pBtnRemove->setEnabled(bEnable);
    m_pForm->m_pBtnCopy->setEnabled(bEnable);
}

void ScheduleWidget::OnEditTemplate() {}

// Takes each key that arrives here without passing it to the base class, so Enter or Escape has no
// effect at this level. A focused child still gets its keys first.
void ScheduleWidget::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

} // namespace vorel
