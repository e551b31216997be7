#pragma once

#include <QDialog>
#include <QPointer>

namespace vorel::detail {

enum class Disposal {
    Delete,
    DeleteLater,
};

/// Runs a dialog made on the heap modally, then disposes of it. The host may delete the dialog while it runs,
/// directly or with its parent; the result is then QDialog::Rejected and nothing touches the dialog again.
inline int execGuarded(QDialog *pDialog, Disposal disposal = Disposal::Delete)
{
    const QPointer<QDialog> pGuard(pDialog);
    const int iResult = pDialog->exec();
    if (!pGuard)
        return QDialog::Rejected;
    if (disposal == Disposal::Delete)
        delete pDialog;
    else
        pDialog->deleteLater();
    return iResult;
}

} // namespace vorel::detail
