// Confirm, close and save-as of the template dialog: checking the names and keeping the weeks.

#include "Schedule/ScheduleWidgetForm.h"
#include "Schedule/WeekTemplates.h"

#include <vorel/Controls/RadioEditComb.h>
#include <vorel/Dialogs/InformationDlg.h>
#include <vorel/Dialogs/WarningDlg.h>
#include <vorel/Schedule/ScheduleFrame.h>

#include <QPointer>
#include <QTextDocument>

namespace vorel {

using detail::kCustomTemplateId;
using detail::kLastNamedTemplate;

namespace {

/// The toast guesses rich text; a template name from the host must show as typed.
void showToast(QString strText, QWidget *pParent)
{
    // Only text that Qt would take for markup is escaped, so a name with tags in it shows them as
    // typed while ordinary text passes through unchanged.
    if (Qt::mightBeRichText(strText))
        strText = Qt::convertFromPlainText(strText);
    InformationDlg::ShowInformationAtScreenRightBottom(strText, pParent, false, false, false);
}

} // namespace

// Returns false so that SaveTemplateName can show the reason at the row, focus it and leave in one
// statement.
bool ScheduleWidget::refuseName(RadioEditComb *pRow, const QString &strText)
{
    pRow->ShowTooltip(strText);
    pRow->SetFocus();
    return false;
}

// Works in two passes: the first checks the rows and stops at the first bad one, the second writes
// m_names and m_shownNames. A refusal therefore leaves both name lists as they were.
bool ScheduleWidget::SaveTemplateName()
{
    // What the rows showed before; a renamed row must not take the name of another row, even one renamed away.
    QList<QString> taken = m_shownNames;
    for (int i = 0; i < m_rows.size(); ++i) {
        RadioEditComb *pRow = m_rows.at(i);
        m_nameModifiedFlags[i] = false;
        const QString strText = pRow->GetText();
        if (strText == m_shownNames.at(i))
            continue;
        // Blanks alone count as empty, but a name with blanks around it is compared and kept as
        // typed.
        if (strText.trimmed().isEmpty())
            return refuseName(pRow, tr("Template name cannot be empty."));
        for (int j = 0; j < taken.size(); ++j) {
            if (j != i && taken.at(j) == strText)
                return refuseName(pRow, tr("Template name already exist."));
        }
        taken[i] = strText;
        m_nameModifiedFlags[i] = true;
        m_bNameModified = true;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString strText = m_rows.at(i)->GetText();
        // The last row is not written to m_names, only its shown text is brought up to date;
        // TemplateNameModified leaves out the same row.
        if (m_nameModifiedFlags.at(i) && i < m_rows.size() - 1)
            m_names[i] = strText;
        m_shownNames[i] = strText;
    }
    return true;
}

bool ScheduleWidget::TemplateNameModified()
{
    for (int i = 0; i < m_rows.size() - 1; ++i) {
        if (m_rows.at(i)->GetText() != m_shownNames.at(i))
            return true;
    }
    return false;
}

// Copies the week in the grid into a named template: the first one without periods, otherwise the
// first editable one, whose week is overwritten. With 12 entries and 3 fixed ones, iCustom is 11
// and indexes 3 to 10 are searched; if all of them hold periods, index 3 is taken.
void ScheduleWidget::saveCustomAs(bool bFromButton)
{
    const QMap<int, std::vector<ScheduleData>> week = m_pForm->m_pScheduleFrame->GetCurTemplateData();
    const int iCustom = m_templates.size() - 1;
    for (int i = 0; i < iCustom; ++i) {
        if (m_templates.at(i) == week) {
            showToast(tr("The same template is existed."), this);
            return;
        }
    }
    // Only an editable named template may take the week: a fixed one could not be changed back, and the custom
    // entry is where the week comes from.
    int iTarget = detail::firstEmptyWeek(m_templates, m_iFixedCount, std::min(kLastNamedTemplate, iCustom - 1));
    if (iTarget < 0)
        iTarget = m_iFixedCount;
    m_templates[iTarget] = week;
    m_dataModifiedFlags[iTarget] = true;
    showToast(tr("The customized template has been saved as %1.").arg(m_names.at(iTarget)), this);
    // OnConfirm passes false because it sends this signal itself once it finds the flag set above.
    if (bFromButton)
        emit SignalSaveTemplateModified();
}

void ScheduleWidget::OnCustomizedTemplateSaveAs()
{
    saveCustomAs(true);
}

void ScheduleWidget::OnConfirm()
{
    // This widget may be deleted while the message box waits or while a slot handles a signal, so
    // pSelf is checked after each of them before a member is touched.
    const QPointer<ScheduleWidget> pSelf(this);
    if (m_iCurrentTemplate != kCustomTemplateId && !SaveTemplateName())
        return;

    ScheduleFrame *pGrid = m_pForm->m_pScheduleFrame;
    if (pGrid->CheckForSave()) {
        if (m_iCurrentTemplate == kCustomTemplateId && !m_templates.contains(pGrid->GetCurTemplateData())) {
            const int iAnswer = WarningDlg::CheckMessageInfo(
                tr("Information"), tr("Customized template was modified, do you want to save as schedule template?"),
                this);
            if (!pSelf)
                return;
            if (iAnswer == QDialog::Accepted)
                saveCustomAs(false);
        }
        SaveCurrentTemplate();
        // The last flag belongs to the custom entry, and a change there alone announces nothing. A
        // week stored by saveCustomAs has set one of the earlier flags, so that call must come
        // before this test.
        if (m_dataModifiedFlags.mid(0, m_dataModifiedFlags.size() - 1).contains(true))
            m_bDataModified = true;
    }

    if (m_bDataModified) {
        // Cleared before the emit, since the widget may be gone afterwards.
        m_bDataModified = false;
        emit SignalSaveTemplateModified();
        if (!pSelf)
            return;
    }
    if (m_bNameModified) {
        m_bNameModified = false;
        emit SignalSaveTempNameModified();
        if (!pSelf)
            return;
    }
    accept();
}

void ScheduleWidget::OnCloseClicked()
{
    if (m_pForm->m_pScheduleFrame->CheckForSave() || m_bDataModified || TemplateNameModified()) {
        const QPointer<ScheduleWidget> pSelf(this);
        const int iAnswer = WarningDlg::CheckMessageInfo(
            tr("Information"), tr("Template was modified, do you want to exit without saving it?"), this);
        if (!pSelf || iAnswer == QDialog::Rejected)
            return;
    }
    reject();
}

// Leaves without the question that OnCloseClicked asks.
void ScheduleWidget::OnCancleClicked()
{
    reject();
}

} // namespace vorel
