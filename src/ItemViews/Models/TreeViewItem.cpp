#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/TreeViewItem.h>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QIcon>

#include <algorithm>

namespace vorel {

namespace {

constexpr Qt::ItemFlags kDefaultFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// One value serves both roles, so that an edit shows as the display text.
int storedRole(int iRole)
{
    return iRole == Qt::EditRole ? Qt::DisplayRole : iRole;
}

} // namespace

TreeViewItem::TreeViewItem(TreeViewItem *pParent)
    : m_pParent(pParent)
{}

TreeViewItem::TreeViewItem(const TreeViewItem &other)
    : m_pParent(other.m_pParent)
    , m_vecColumns(other.m_vecColumns)
{
    copyChildrenOf(other);
}

TreeViewItem &TreeViewItem::operator=(const TreeViewItem &other)
{
    if (this == &other)
        return *this;
    // Copy first: `other` may lie in the subtree that is about to go. The node keeps its place in its tree: a
    // parent pointer taken from `other` would name a parent that does not list this node.
    TreeViewItem copy(other);
    qDeleteAll(m_listChildren);
    m_listChildren.clear();
    m_vecColumns = copy.m_vecColumns;
    m_listChildren.swap(copy.m_listChildren);
    for (TreeViewItem *pChild : qAsConst(m_listChildren))
        pChild->m_pParent = this;
    return *this;
}

TreeViewItem::~TreeViewItem()
{
    qDeleteAll(m_listChildren);
}

void TreeViewItem::copyChildrenOf(const TreeViewItem &other)
{
    m_listChildren.reserve(other.m_listChildren.size());
    for (const TreeViewItem *pChild : other.m_listChildren) {
        auto *pCopy = new TreeViewItem(*pChild);
        pCopy->m_pParent = this;
        m_listChildren.append(pCopy);
    }
}

TreeViewItem *TreeViewItem::Child(int iRow) const
{
    return m_listChildren.value(iRow, nullptr);
}

int TreeViewItem::ChildCount() const
{
    return m_listChildren.size();
}

int TreeViewItem::ChildNumber() const
{
    if (!m_pParent)
        return 0;
    return m_pParent->m_listChildren.indexOf(const_cast<TreeViewItem *>(this));
}

TreeViewItem *TreeViewItem::parent() const
{
    return m_pParent;
}

void TreeViewItem::SetParent(TreeViewItem *pParent)
{
    m_pParent = pParent;
}

int TreeViewItem::ColumnCount() const
{
    return m_vecColumns.size();
}

bool TreeViewItem::InsertColumns(int iPosition, int iCount)
{
    if (iCount < 1 || iPosition < 0 || iPosition > ColumnCount())
        return false;
    resizeColumns(iPosition + iCount);
    return true;
}

void TreeViewItem::resizeColumns(int iCount)
{
    m_vecColumns.resize(iCount);
    for (TreeViewItem *pChild : qAsConst(m_listChildren))
        pChild->resizeColumns(iCount);
}

bool TreeViewItem::RemoveColumns(int iPosition, int iCount)
{
    const int iBegin = std::clamp(iPosition, 0, ColumnCount());
    const int iEnd = std::clamp(iPosition + std::max(iCount, 0), iBegin, ColumnCount());
    m_vecColumns.erase(m_vecColumns.begin() + iBegin, m_vecColumns.begin() + iEnd);
    for (TreeViewItem *pChild : qAsConst(m_listChildren))
        pChild->RemoveColumns(iPosition, iCount);
    return true;
}

bool TreeViewItem::InsertChildren(int iPosition, int iCount, int iColumns)
{
    Q_UNUSED(iColumns)
    if (iPosition < 0 || iPosition > ChildCount())
        return false;
    for (int i = 0; i < iCount; ++i)
        m_listChildren.insert(iPosition, new TreeViewItem(this));
    return true;
}

bool TreeViewItem::InsertChild(int iPosition, TreeViewItem *pItem)
{
    if (!pItem || iPosition < 0 || iPosition > ChildCount())
        return false;
    m_listChildren.insert(iPosition, pItem);
    return true;
}

bool TreeViewItem::InsertChilds(int iPosition, const QList<TreeViewItem *> &listItems)
{
    if (iPosition < 0 || iPosition > ChildCount() || listItems.contains(nullptr))
        return false;
    for (int i = 0; i < listItems.size(); ++i) {
        listItems[i]->m_pParent = this;
        m_listChildren.insert(iPosition + i, listItems[i]);
    }
    return true;
}

bool TreeViewItem::RemoveChildren(int iPosition, int iCount)
{
    if (iPosition < 0 || iCount < 0 || iPosition + iCount > ChildCount())
        return false;
    for (int i = 0; i < iCount; ++i)
        delete m_listChildren.takeAt(iPosition);
    return true;
}

QVariant TreeViewItem::data(int iColumn, int iRole) const
{
    if (iColumn < 0 || iColumn >= ColumnCount())
        return {};
    const int iStored = storedRole(iRole);
    for (const TreeViewItemData &record : m_vecColumns[iColumn]) {
        if (record.role == iStored)
            return record.value;
    }
    return {};
}

bool TreeViewItem::SetData(int iColumn, int iRole, const QVariant &value)
{
    if (iColumn < 0)
        return false;
    if (iColumn >= ColumnCount())
        m_vecColumns.resize(iColumn + 1);
    const int iStored = storedRole(iRole);
    QVector<TreeViewItemData> &records = m_vecColumns[iColumn];
    const auto it = std::find_if(records.begin(), records.end(),
                                 [iStored](const TreeViewItemData &record) { return record.role == iStored; });
    // Always assign: QVariant calls a date equal to a date-time of that day, and 7 equal to "007".
    if (it != records.end())
        it->value = value;
    else
        records.append(TreeViewItemData(iStored, value));
    return true;
}

Qt::ItemFlags TreeViewItem::GetFlags(int iColumn) const
{
    const QVariant flags = data(iColumn, ItemFlagsRole);
    return flags.isValid() ? Qt::ItemFlags(flags.toInt()) : kDefaultFlags;
}

void TreeViewItem::SetFlags(int iColumn, Qt::ItemFlags flags)
{
    SetData(iColumn, ItemFlagsRole, int(flags));
}

void TreeViewItem::ChangeFlags(int iColumn, bool bSet, Qt::ItemFlags flags)
{
    const Qt::ItemFlags current = GetFlags(iColumn);
    SetFlags(iColumn, bSet ? current | flags : current & ~flags);
}

void TreeViewItem::SetEnabled(int iColumn, bool bEnabled)
{
    ChangeFlags(iColumn, bEnabled, Qt::ItemIsEnabled);
}

void TreeViewItem::SetText(int iColumn, const QString &strText)
{
    SetData(iColumn, Qt::DisplayRole, strText);
}

void TreeViewItem::SetIcon(int iColumn, const QIcon &icon)
{
    SetData(iColumn, Qt::DecorationRole, icon);
}

void TreeViewItem::SetToolTip(int iColumn, const QString &strToolTip)
{
    SetData(iColumn, Qt::ToolTipRole, strToolTip);
}

void TreeViewItem::SetStatusTip(int iColumn, const QString &strStatusTip)
{
    SetData(iColumn, Qt::StatusTipRole, strStatusTip);
}

void TreeViewItem::SetWhatsThis(int iColumn, const QString &strWhatsThis)
{
    SetData(iColumn, Qt::WhatsThisRole, strWhatsThis);
}

QFont TreeViewItem::font(int iColumn) const
{
    return data(iColumn, Qt::FontRole).value<QFont>();
}

int TreeViewItem::TextAlignment(int iColumn) const
{
    return data(iColumn, Qt::TextAlignmentRole).toInt();
}

void TreeViewItem::SetTextAlignment(int iColumn, int iAlignment)
{
    SetData(iColumn, Qt::TextAlignmentRole, iAlignment);
}

QColor TreeViewItem::BackgroundColor(int iColumn) const
{
    return data(iColumn, Qt::BackgroundRole).value<QColor>();
}

void TreeViewItem::SetBackgroundColor(int iColumn, const QColor &color)
{
    SetData(iColumn, Qt::BackgroundRole, color);
}

QBrush TreeViewItem::Background(int iColumn) const
{
    return data(iColumn, Qt::BackgroundRole).value<QBrush>();
}

void TreeViewItem::SetBackground(int iColumn, const QBrush &brush)
{
    SetData(iColumn, Qt::BackgroundRole, brush);
}

QColor TreeViewItem::TextColor(int iColumn) const
{
    return data(iColumn, Qt::ForegroundRole).value<QColor>();
}

void TreeViewItem::SetTextColor(int iColumn, const QColor &color)
{
    SetData(iColumn, Qt::ForegroundRole, color);
}

QBrush TreeViewItem::Foreground(int iColumn) const
{
    return data(iColumn, Qt::ForegroundRole).value<QBrush>();
}

void TreeViewItem::SetForeground(int iColumn, const QBrush &brush)
{
    SetData(iColumn, Qt::ForegroundRole, brush);
}

Qt::CheckState TreeViewItem::checkState(int iColumn) const
{
    return Qt::CheckState(data(iColumn, Qt::CheckStateRole).toInt());
}

void TreeViewItem::SetCheckBoxState(int iColumn, Qt::CheckState state)
{
    SetData(iColumn, Qt::CheckStateRole, int(state));
}

void TreeViewItem::SetCheckBoxState(int iColumn, bool bChecked)
{
    SetCheckBoxState(iColumn, bChecked ? Qt::Checked : Qt::Unchecked);
}

} // namespace vorel
