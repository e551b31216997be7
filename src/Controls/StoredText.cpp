/*
 * Writes a text into a line edit while its validator is taken off.
 */
#include "Controls/StoredText.h"

#include <QLineEdit>
#include <QPointer>

namespace vorel::detail {

void setStoredText(QLineEdit *pEdit, const QString &strText)
{
    // A slot of textChanged() may delete the edit or the validator.
    const QPointer<QLineEdit> pAlive(pEdit);
    const QPointer<const QValidator> pValidator(pEdit->validator());
    pEdit->setValidator(nullptr);
    pEdit->setText(strText); // emits textChanged
    if (pAlive)
        pAlive->setValidator(pValidator);
}

} // namespace vorel::detail
