#pragma once

#include <vorel/Export.h>

#include <QSortFilterProxyModel>

namespace vorel {

/// A sort and filter proxy that keeps either the rows that match its filter pattern or those that don't.
///
/// The pattern, key column, role and case sensitivity are QSortFilterProxyModel's own (setFilterRegExp() and
/// friends); an empty pattern keeps every row. With the key column -1 a row matches when any of its columns
/// does, and a row without any data for the filter role counts as matching nothing in IncludeMatches mode but
/// is kept in ExcludeMatches mode. With one key column a row whose key cell holds no data is always kept.
/// Sorting is Qt's.
class HALVEX_EXPORT SortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    /// Any other value keeps every row.
    enum FilterMode : int {
        IncludeMatches = 0,
        ExcludeMatches = 1,
    };

    explicit SortFilterModel(QObject *parent = nullptr);

    /// Stores the mode without filtering again: it applies from the next filtering on, so set it before the
    /// pattern.
    void SetFilterMode(vorel::SortFilterModel::FilterMode mode);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;

private:
    int m_iFilterMode = IncludeMatches;
};

} // namespace vorel
