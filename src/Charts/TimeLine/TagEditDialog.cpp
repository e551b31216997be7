/*
 * Lets the user rename one tag in a form with a read-only time and an editable name, and hands the
 * outcome to the host through signals. The host fills in both texts first; the name it gives is
 * also the baseline against which done() decides whether there is anything to save.
 */
#include <vorel/Charts/TagEditDialog.h>

#include <vorel/Common/RegExpValidator.h>
#include <vorel/Common/ToolTip.h>
#include <vorel/Controls/LineEdit.h>

#include "Controls/StoredText.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace vorel {

namespace {

constexpr QSize kDialogSize(280, 210);
constexpr QSize kLabelSize(80, 28);
constexpr QSize kEditSize(160, 28);
constexpr int kMaxNameBytes = 40;
// A label, the spacing and an edit take 246 px of the 280; the shell's wider default margins would clip the edits.
constexpr int kSideMargin = 14;
constexpr int kTopMargin = 12;

QLabel *makeLabel(const QString &strText, QWidget *pParent)
{
    auto *pLabel = new QLabel(strText, pParent);
    pLabel->setFixedSize(kLabelSize);
    return pLabel;
}

LineEdit *makeEdit(QWidget *pParent)
{
    auto *pEdit = new LineEdit(pParent);
    pEdit->setFixedSize(kEditSize);
    return pEdit;
}

} // namespace

TagEditDialog::TagEditDialog(QWidget *parent)
    : BaseDialog(parent)
{
    setTitle(tr("Edit Tag"));
    setCloseButtonVisible(true);
    // Two side margins of 14 leave 252 of the 280 px, enough for the 246 px row.
    setCenterMargins(kSideMargin, kTopMargin, kSideMargin, kTopMargin);
    SetFixedSize(kDialogSize);

    QWidget *pForm = getSetupUiWidget();
    auto *pGrid = new QGridLayout(pForm);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setHorizontalSpacing(6);
    pGrid->setVerticalSpacing(8);

    m_pTagTimeEdit = makeEdit(pForm);
    m_pTagTimeEdit->setReadOnly(true);
    pGrid->addWidget(makeLabel(tr("Tag Time:"), pForm), 0, 0);
    pGrid->addWidget(m_pTagTimeEdit, 0, 1);

    m_pTagNameEdit = makeEdit(pForm);
    m_pTagNameEdit->setValidator(new RegExpValidator(kMaxNameBytes, this));
    pGrid->addWidget(makeLabel(tr("Tag Name:"), pForm), 1, 0);
    pGrid->addWidget(m_pTagNameEdit, 1, 1);

    m_pTagNameEdit->setFocus();
}

TagEditDialog::~TagEditDialog() = default;

void TagEditDialog::SetTagTime(const QString &time)
{
    m_pTagTimeEdit->setText(time);
}

void TagEditDialog::SetInputText(const QString &name)
{
    m_strInputText = name;
    detail::setStoredText(m_pTagNameEdit, name);
}

void TagEditDialog::done(int result)
{
    QPointer<TagEditDialog> pAlive(this);
    if (result == QDialog::Accepted) {
        // Trimming makes a name of blanks count as empty, and "Gate " typed over a stored "Gate"
        // count as unchanged.
        const QString strName = m_pTagNameEdit->text().trimmed();
        if (strName.isEmpty()) {
            m_pTagNameEdit->setFocus();
            ToolTip::ShowText(mapToGlobal(m_pTagNameEdit->pos()), tr("Tag name cannot be empty."), nullptr, QRect());
            // Returning before QDialog::done() keeps the dialog open, and neither signal is sent.
            return;
        }
        if (strName != m_strInputText) {
            emit SignalSaveInput(m_pTagTimeEdit->text(), strName);
            if (!pAlive)
                return;
        }
    }
    // Cancelling comes straight here without a name check. The slots run before QDialog::done()
    // and may delete the dialog, hence the test after the signal.
    emit SignalClosed();
    if (pAlive)
        QDialog::done(result);
}

} // namespace vorel
