#pragma once

#include <vorel/Export.h>

#include <QList>

namespace vorel {

/// A table of redirections for item models: a request for (column, role) is answered from (target column,
/// target role) of the same row.
///
/// A mixin without virtual functions, meant as a second base of a model that consults it in data(). Entries
/// keep the order in which they were added and cannot be taken back. A source column of -1 is a fallback for any
/// column. An exact entry beats every fallback; among exact entries the first added wins, among fallbacks for one
/// role the last added. Copies share the table until one of them adds an entry.
class HALVEX_EXPORT ModelKeyMapping
{
public:
    ModelKeyMapping();
    ModelKeyMapping(const ModelKeyMapping &other);
    ModelKeyMapping &operator=(const ModelKeyMapping &other);
    ~ModelKeyMapping();

    /// Appends the entry (iColumn, iRole) -> (iTargetColumn, iTargetRole); iColumn -1 makes it a fallback.
    void AddMapping(int iColumn, int iRole, int iTargetColumn, int iTargetRole);

    /// Looks up (iColumn, iRole). On a match writes the target into the two out-parameters and returns true;
    /// otherwise returns false and leaves them alone. A request with iColumn -1 meets fallback entries only.
    bool GetMapping(int iColumn, int iRole, int &iTargetColumn, int &iTargetRole) const;

private:
    struct Entry
    {
        int iColumn = 0;
        int iRole = 0;
        int iTargetColumn = 0;
        int iTargetRole = 0;
    };

    QList<Entry> m_listEntries;
};

} // namespace vorel
