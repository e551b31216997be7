/*
 * Owns layouts, one for each type, and remembers the order in which they were added. m_configs
 * maps a type to its object and m_order lists the types; both must change together, or
 * GetLayoutElementConfigs would hand out null pointers.
 */
#include <vorel/SplitLayout/LayoutElementMgr.h>

#include <vorel/SplitLayout/LayoutElementConfig.h>

namespace vorel {

LayoutElementMgr::LayoutElementMgr() = default;

LayoutElementMgr::~LayoutElementMgr()
{
    Clear();
}

int LayoutElementMgr::Size() const
{
    return m_configs.size();
}

// Takes ownership and deletes another layout of the same type. Adding a type again moves it to the
// end: 7, 8, 7 leaves the order 8, 7.
void LayoutElementMgr::AddLayoutElementConfig(LayoutElementConfig *pConfig)
{
    if (!pConfig)
        return;
    const SplitType type = pConfig->GetLayoutSplitType();

    // An object retyped after it was added is still filed under its old type; that entry must go without the
    // object, or it would be deleted twice.
    for (auto it = m_configs.begin(); it != m_configs.end();) {
        if (it.value() == pConfig && it.key() != type) {
            m_order.removeOne(it.key());
            it = m_configs.erase(it);
        } else {
            ++it;
        }
    }

    // Adding the same object again must not delete it just before it is inserted.
    if (m_configs.value(type) != pConfig)
        DelLayoutElementConfig(type);
    m_configs.insert(type, pConfig);
    m_order.removeOne(type);
    m_order.append(type);
}

LayoutElementConfig *LayoutElementMgr::GetLayoutElementConfig(SplitType type) const
{
    return m_configs.value(type);
}

void LayoutElementMgr::DelLayoutElementConfig(SplitType type)
{
    const auto it = m_configs.find(type);
    if (it != m_configs.end()) {
        delete it.value();
        m_configs.erase(it);
    }
    m_order.removeOne(type);
}

// The pointers stay owned by the manager and dangle once their layout is replaced, deleted or
// cleared.
void LayoutElementMgr::GetLayoutElementConfigs(QVector<LayoutElementConfig *> &configs)
{
    configs.clear();
    configs.reserve(m_order.size());
    for (SplitType type : qAsConst(m_order))
        configs.append(m_configs.value(type));
}

void LayoutElementMgr::Clear()
{
    qDeleteAll(m_configs);
    m_configs.clear();
    m_order.clear();
}

} // namespace vorel
