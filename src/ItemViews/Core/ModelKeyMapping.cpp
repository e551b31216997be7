/*
 * Keeps redirections in the order they were added and searches them linearly; an entry for the
 * exact column beats one for column -1, which serves any column.
 */
#include <vorel/ItemViews/ModelKeyMapping.h>

namespace vorel {

ModelKeyMapping::ModelKeyMapping() = default;
ModelKeyMapping::ModelKeyMapping(const ModelKeyMapping &other) = default;
ModelKeyMapping &ModelKeyMapping::operator=(const ModelKeyMapping &other) = default;
ModelKeyMapping::~ModelKeyMapping() = default;

void ModelKeyMapping::AddMapping(int iColumn, int iRole, int iTargetColumn, int iTargetRole)
{
    m_listEntries.append(Entry{iColumn, iRole, iTargetColumn, iTargetRole});
}

bool ModelKeyMapping::GetMapping(int iColumn, int iRole, int &iTargetColumn, int &iTargetRole) const
{
    bool bFallback = false;
    // The scan goes on past a fallback because an exact entry may follow. The last fallback wins,
    // but the first exact entry does. With -1 to 5 and then 2 to 7 for one role, column 2 gives 7
    // and column 3 gives 5.
    for (const Entry &entry : m_listEntries) {
        if (entry.iRole != iRole)
            continue;
        // Fallbacks are tested first, so that a request for column -1 never counts as exact.
        if (entry.iColumn == -1) {
            iTargetColumn = entry.iTargetColumn;
            iTargetRole = entry.iTargetRole;
            bFallback = true;
        } else if (entry.iColumn == iColumn) {
            iTargetColumn = entry.iTargetColumn;
            iTargetRole = entry.iTargetRole;
            return true;
        }
    }
    return bFallback;
}

} // namespace vorel
