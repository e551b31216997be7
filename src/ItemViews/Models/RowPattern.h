#pragma once

#include <QModelIndex>

class QAbstractItemModel;
class QRegExp;

namespace vorel::detail {

/// How a row of a source model meets a filter pattern.
enum class RowMatch {
    NoData,  ///< No cell looked at holds valid data for the role.
    NoMatch, ///< Some cell holds data, and no cell's text contains a match.
    Match,   ///< Some cell holds data, and some cell's text contains a match.
};

/// Meets one row against a pattern in one pass, reading each cell once. With iColumn -1 every column of the
/// row is looked at, and a match in a cell without data still counts once any other cell holds data; otherwise
/// only the cell of that column, where a missing cell or one without data gives NoData.
RowMatch matchRow(const QAbstractItemModel &model, int iRow, const QModelIndex &parent, int iColumn, int iRole,
                  const QRegExp &rxPattern);

} // namespace vorel::detail
