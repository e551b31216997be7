#pragma once

#include <vorel/Export.h>

#include <QMap>
#include <QStandardItem>

namespace vorel {

/// A standard item whose text and icon can be overridden, and which can look disabled without being so.
///
/// A valid value under DisplayOverrideRole or DecorationOverrideRole is answered in place of the item's own
/// text or icon. The enabled mark is bit 0x20 of StandardItemFlagsRole (unset counts as enabled); a cleared
/// mark paints the item in the palette's disabled text colour, while its Qt flags, and so what the user may do
/// with it, stay as they are.
class HALVEX_EXPORT StandardItem : public QStandardItem
{
public:
    StandardItem();
    explicit StandardItem(const QString &strText);
    StandardItem(const QIcon &icon, const QString &strText);
    StandardItem(const StandardItem &other);
    StandardItem &operator=(const StandardItem &other);

    /// Sets or clears the enabled mark, keeping the other bits of StandardItemFlagsRole.
    void SetEnabled(bool bEnabled);
    /// Writes each role through setData(), in ascending role order; an invalid value removes the role.
    bool SetItemData(const QMap<int, QVariant> &mapRoles);

    QVariant data(int role = Qt::UserRole + 1) const override;
    /// A new StandardItem with this item's data and flags; the children are not copied.
    QStandardItem *clone() const override;

protected:
    explicit StandardItem(const QStandardItem &other);
};

} // namespace vorel
