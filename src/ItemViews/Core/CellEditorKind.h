#pragma once

class QModelIndex;

namespace vorel::detail {

/// The editor that a table cell's roles call for, first match winning.
enum class CellEditorKind {
    Combo,        ///< ComboItemsRole
    DateTime,     ///< DateEditorRole
    YearMonthDay, ///< YearMonthDayEditorRole
    Line,         ///< none of these
};

CellEditorKind cellEditorKind(const QModelIndex &index);

} // namespace vorel::detail
