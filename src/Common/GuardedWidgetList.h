#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace vorel::detail {

/// An ordered list of widgets that others own: a widget its owner destroys drops out, and null is refused.
///
/// Every read sees only the living widgets, in the order they were added. Duplicates are kept, as a plain list
/// keeps them. Nothing here deletes a widget.
template <typename T = QWidget>
class GuardedWidgetList
{
public:
    /// Returns false, and adds nothing, for null.
    bool append(T *pWidget)
    {
        if (!pWidget)
            return false;
        m_entries.append(pWidget);
        return true;
    }

    /// Removes the first occurrence; false when the widget is not there.
    bool removeOne(const T *pWidget)
    {
        dropDestroyed();
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).data() == pWidget) {
                m_entries.removeAt(i);
                return true;
            }
        }
        return false;
    }

    void clear() { m_entries.clear(); }

    bool contains(const T *pWidget) const { return pWidget && indexOf(pWidget) >= 0; }
    int indexOf(const T *pWidget) const { return widgets().indexOf(const_cast<T *>(pWidget)); }
    int size() const { return widgets().size(); }
    bool isEmpty() const { return size() == 0; }

    /// The living widgets, in order.
    QList<T *> widgets() const
    {
        QList<T *> living;
        for (const QPointer<T> &pEntry : m_entries) {
            if (pEntry)
                living.append(pEntry.data());
        }
        return living;
    }

private:
    void dropDestroyed()
    {
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                       [](const QPointer<T> &pEntry) { return pEntry.isNull(); }),
                        m_entries.end());
    }

    QList<QPointer<T>> m_entries;
};

} // namespace vorel::detail
