#include "ItemViews/Models/RowPattern.h"

#include <vorel/ItemViews/SecondarySortFilterModel.h>
#include <vorel/ItemViews/SortFilterModel.h>

namespace vorel {

SortFilterModel::SortFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

void SortFilterModel::SetFilterMode(FilterMode mode)
{
    m_iFilterMode = mode;
}

bool SortFilterModel::filterAcceptsRow(int source_row, const QModelIndex &source_parent) const
{
    const QRegExp rxPattern = filterRegExp();
    if (rxPattern.isEmpty() || !sourceModel())
        return true;
    const int iColumn = filterKeyColumn();
    const detail::RowMatch match =
        detail::matchRow(*sourceModel(), source_row, source_parent, iColumn, filterRole(), rxPattern);
    // A row without data has nothing to match: only a filter over all columns that keeps matches drops it.
    if (match == detail::RowMatch::NoData)
        return iColumn != -1 || m_iFilterMode != IncludeMatches;
    switch (m_iFilterMode) {
    case IncludeMatches:
        return match == detail::RowMatch::Match;
    case ExcludeMatches:
        return match != detail::RowMatch::Match;
    default:
        return true;
    }
}

SecondarySortFilterModel::SecondarySortFilterModel(QObject *parent)
    : SortFilterModel(parent)
{}

void SecondarySortFilterModel::SetSecondaryFilterRole(int iRole)
{
    m_iSecondaryRole = iRole;
    invalidateFilter();
}

void SecondarySortFilterModel::SetSecondaryFilterRegExp(const QString &strPattern)
{
    m_rxSecondary.setPatternSyntax(QRegExp::RegExp);
    m_rxSecondary.setPattern(strPattern);
    invalidateFilter();
}

void SecondarySortFilterModel::SetSecondaryFilterKeyColumn(int iColumn)
{
    m_iSecondaryColumn = iColumn;
    invalidateFilter();
}

bool SecondarySortFilterModel::filterAcceptsRow(int source_row, const QModelIndex &source_parent) const
{
    if (!SortFilterModel::filterAcceptsRow(source_row, source_parent))
        return false;
    if (m_rxSecondary.isEmpty() || !sourceModel())
        return true;
    return detail::matchRow(*sourceModel(), source_row, source_parent, m_iSecondaryColumn, m_iSecondaryRole,
                            m_rxSecondary)
           != detail::RowMatch::NoMatch;
}

} // namespace vorel
