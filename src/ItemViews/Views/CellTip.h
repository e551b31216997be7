#pragma once

#include <QString>

#include <optional>

class QModelIndex;

namespace vorel::detail {

/// The text that a cell's tool tip shows, ready for QToolTip: the cell's Qt::ToolTipRole text, else its display
/// text; nothing when neither converts to a string. Display text comes from outside (device names) and is shown
/// literally, also when the tip merely repeats it; any other tip keeps its markup.
std::optional<QString> cellTipText(const QModelIndex &index);

} // namespace vorel::detail
