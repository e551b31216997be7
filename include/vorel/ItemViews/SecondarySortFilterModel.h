#pragma once

#include <vorel/Export.h>
#include <vorel/ItemViews/SortFilterModel.h>

#include <QRegExp>

namespace vorel {

/// A SortFilterModel with a second filter of its own role, pattern and key column: a row must pass both.
///
/// The second filter always keeps matching rows, and it also keeps rows that hold no data for its role at all.
/// Its pattern is a case-sensitive regular expression; an empty one keeps every row. The key column -1 (the
/// default) means any column. Each setter filters again at once.
class HALVEX_EXPORT SecondarySortFilterModel : public SortFilterModel
{
    Q_OBJECT

public:
    explicit SecondarySortFilterModel(QObject *parent = nullptr);

    void SetSecondaryFilterRole(int iRole);
    void SetSecondaryFilterRegExp(const QString &strPattern);
    void SetSecondaryFilterKeyColumn(int iColumn);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;

private:
    int m_iSecondaryRole = Qt::DisplayRole;
    QRegExp m_rxSecondary;
    int m_iSecondaryColumn = -1;
};

} // namespace vorel
