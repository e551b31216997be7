#pragma once

#include <QString>

/// The states shared by the multi-state controls: 1 error, 2 tip, 3 normal.
namespace vorel::detail {

/// "Tip" for 2, "Normal" for 3, "Error" for anything else.
QString multiStateText(int iState);

/// The state that a written text selects: "NORMAL", "ERROR", "TIP" in any case, or "3", "1", "2"; else error.
int multiStateFromText(const QString &strText);

} // namespace vorel::detail
