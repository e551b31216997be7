#pragma once

#include <vorel/Export.h>

#include <QComboBox>

namespace vorel {

/// The library's combo box: a QComboBox whose drop-down list has the library's scroll bars and whose items are
/// painted by vorel::AbstractItemViewDelegate, as in the library's trees and tables.
///
/// The combo box owns its list and its delegate. A subclass may install another list with setView(); the one
/// made here is then disposed of by QComboBox.
class HALVEX_EXPORT ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);

    /// Appends an item with `varUserData` under Qt::UserRole and `strToolTip` under Qt::ToolTipRole; an empty
    /// tip is stored as an empty string, not left unset. The first item becomes current, as with addItem().
    void AddItem(const QString &strText, const QString &strToolTip, const QVariant &varUserData);
};

} // namespace vorel
