#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/StandardItem.h>

#include <QBrush>
#include <QPalette>

namespace vorel {

namespace {

constexpr int kEnabledMark = 0x20;

} // namespace

StandardItem::StandardItem() = default;

StandardItem::StandardItem(const QString &strText)
    : QStandardItem(strText)
{}

StandardItem::StandardItem(const QIcon &icon, const QString &strText)
    : QStandardItem(icon, strText)
{}

StandardItem::StandardItem(const StandardItem &other)
    : QStandardItem(other)
{}

StandardItem::StandardItem(const QStandardItem &other)
    : QStandardItem(other)
{}

StandardItem &StandardItem::operator=(const StandardItem &other)
{
    QStandardItem::operator=(other);
    return *this;
}

void StandardItem::SetEnabled(bool bEnabled)
{
    const QVariant stored = QStandardItem::data(StandardItemFlagsRole);
    int iFlags = stored.isValid() ? stored.toInt() : kEnabledMark;
    iFlags = bEnabled ? iFlags | kEnabledMark : iFlags & ~kEnabledMark;
    QStandardItem::setData(iFlags, StandardItemFlagsRole);
}

bool StandardItem::SetItemData(const QMap<int, QVariant> &mapRoles)
{
    for (auto it = mapRoles.cbegin(); it != mapRoles.cend(); ++it)
        setData(it.value(), it.key());
    return true;
}

QVariant StandardItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::DecorationRole: {
        QVariant override = QStandardItem::data(role == Qt::DisplayRole ? DisplayOverrideRole : DecorationOverrideRole);
        if (override.isValid())
            return override;
        break;
    }
    case Qt::ForegroundRole: {
        const QVariant flags = QStandardItem::data(StandardItemFlagsRole);
        if (flags.isValid() && !(flags.toInt() & kEnabledMark))
            return QPalette().brush(QPalette::Disabled, QPalette::WindowText);
        break;
    }
    default:
        break;
    }
    return QStandardItem::data(role);
}

QStandardItem *StandardItem::clone() const
{
    return new StandardItem(static_cast<const QStandardItem &>(*this));
}

} // namespace vorel
