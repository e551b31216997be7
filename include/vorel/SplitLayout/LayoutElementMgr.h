#pragma once

#include <vorel/Common/SplitTypeData.h>
#include <vorel/Export.h>

#include <QMap>
#include <QVector>

namespace vorel {

class LayoutElementConfig;

/// Owns the layout configurations of one consumer, one per split type, in the order they were last added.
///
/// The manager deletes a configuration when another of its type replaces it, when its type is deleted, on
/// Clear() and on its own destruction; a pointer handed out lasts until then. It is not copied.
class HALVEX_EXPORT LayoutElementMgr
{
public:
    using SplitType = struSplitTypeData::SplitType;

    LayoutElementMgr();
    virtual ~LayoutElementMgr();

    /// The number of configurations held.
    int Size() const;
    /// Takes the configuration over and files it under its own split type, at the end of the order. An earlier
    /// configuration of that type is deleted, and so is any other entry that held this very object: one object
    /// is filed once. Null is ignored.
    void AddLayoutElementConfig(LayoutElementConfig *pConfig);
    /// The configuration of that type, or null.
    LayoutElementConfig *GetLayoutElementConfig(SplitType type) const;
    /// Deletes the configuration of that type; a type not held changes nothing.
    void DelLayoutElementConfig(SplitType type);
    /// Empties the vector, then appends every configuration in the manager's order.
    void GetLayoutElementConfigs(QVector<LayoutElementConfig *> &configs);
    /// Deletes every configuration.
    void Clear();

private:
    Q_DISABLE_COPY(LayoutElementMgr)

    QMap<SplitType, LayoutElementConfig *> m_configs;
    QVector<SplitType> m_order;
};

} // namespace vorel
