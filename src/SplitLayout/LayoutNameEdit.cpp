/*
 * Asks for a layout name in a small dialog of fixed size. A confirm click runs OnSaveName, which
 * hands the edit field to detail::checkedLayoutName and closes the dialog when a name comes back.
 * The check keeps no state: the dialog, the taken names and the translation context come in as
 * arguments, so a second dialog can use it with texts of its own.
 */
#include "SplitLayout/LayoutNameEdit.h"

#include <vorel/Common/RegExpValidator.h>
#include <vorel/Common/ToolTip.h>

#include <QCoreApplication>
#include <QLineEdit>

#include "ui_LayoutNameEdit.h"

namespace vorel {

namespace {

constexpr QSize kDialogSize(300, 170);
const char *const kContext = "LayoutNameEdit";

// A name check speaks in the context of the dialog that asks, so lupdate has to find its texts under both.
const char *const kEmptyName = QT_TRANSLATE_NOOP("LayoutNameEdit", "Name cannot be empty.");
const char *const kTakenName = QT_TRANSLATE_NOOP("LayoutNameEdit", "Layout name is exist.");
[[maybe_unused]] const char *const g_editorNameTexts[] = {
    QT_TRANSLATE_NOOP("CustomLayoutEdit", "Name cannot be empty."),
    QT_TRANSLATE_NOOP("CustomLayoutEdit", "Layout name is exist."),
};

} // namespace

QString detail::checkedLayoutName(QLineEdit *pEdit, QWidget *pDialog, const QStringList &takenNames,
                                  const char *szContext)
{
    // Trimming comes before both tests, so a name of blanks counts as empty and " A " collides
    // with a taken "A".
    QString strName = pEdit->text().trimmed();
    const char *szProblem = nullptr;
    if (strName.isEmpty())
        szProblem = kEmptyName;
    else if (takenNames.contains(strName))
        szProblem = kTakenName;
    if (!szProblem)
        return strName;
    pEdit->setFocus();
    ToolTip::ShowText(pDialog->mapToGlobal(pEdit->pos()), QCoreApplication::translate(szContext, szProblem), nullptr,
                      QRect());
    // An accepted name has at least one character, so an empty result can stand for a refusal.
    return {};
}

LayoutNameEdit::LayoutNameEdit(QStringList usedNames, bool bEditMode, QWidget *parent)
    : BaseDialog(parent)
    , m_usedNames(std::move(usedNames))
    , m_bEditMode(bEditMode)
    , m_pForm(std::make_unique<Ui::LayoutNameEdit>())
{
    m_pForm->setupUi(getSetupUiWidget());
    setFixedSize(kDialogSize);
    setCloseButtonVisible(true);
    m_pForm->m_pLabelName->setText(
        QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("LayoutNameEdit", "LayoutName")) + ':');
    m_pForm->m_pNameEdit->setValidator(new RegExpValidator(detail::kLayoutNameMaxBytes, this));
    m_pForm->m_pNameEdit->clear();
    m_pForm->m_pNameEdit->setFocus();
    if (!m_bEditMode)
        setTitle(QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("LayoutNameEdit", "Add Custom Layout")));
    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &LayoutNameEdit::OnSaveName);
}

// Defined here because the unique_ptr needs the whole form type, which the header merely declares.
LayoutNameEdit::~LayoutNameEdit() = default;

QString LayoutNameEdit::GetName()
{
    return m_strName;
}

void LayoutNameEdit::OnSaveName()
{
    // In edit mode the layout may keep its own name, so no name counts as taken.
    const QString strName =
        detail::checkedLayoutName(m_pForm->m_pNameEdit, this, m_bEditMode ? QStringList() : m_usedNames, kContext);
    if (strName.isEmpty())
        return;
    // Stored before accept(), so that code which runs on acceptance already reads the new name.
    m_strName = strName;
    accept();
}

} // namespace vorel
