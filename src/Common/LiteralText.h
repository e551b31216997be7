#pragma once

#include <QString>

namespace vorel::detail {

/// Makes outside text (a device, file or layout name) safe for a tool tip or label that detects rich text by
/// itself. Text that would not be taken for markup is returned unchanged.
QString literalText(const QString &strText);

/// Makes outside text safe for a button, check box or menu entry, which take an ampersand for a mnemonic: each
/// one is doubled, so that it shows as it stands and no Alt key triggers the widget.
QString literalMnemonicText(const QString &strText);

} // namespace vorel::detail
