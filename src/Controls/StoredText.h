#pragma once

class QLineEdit;
class QString;

namespace vorel::detail {

/// Shows a stored text (a name the host saved, a cell's value) whole in the edit. The edit's validator limits
/// what the user types; a stored text put through it would come back cut, and the cut would count as an edit.
void setStoredText(QLineEdit *pEdit, const QString &strText);

} // namespace vorel::detail
