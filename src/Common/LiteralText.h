#pragma once

#include <QString>

namespace vorel::detail {

/// Makes outside text (a device, file or layout name) safe for a tool tip or label that detects rich text by
/// itself. Text that would not be taken for markup is returned unchanged.
QString literalText(const QString &strText);

} // namespace vorel::detail
