#include <vorel/ItemViews/TreeViewItem.h>
#include <vorel/ItemViews/TreeViewModel.h>

namespace vorel {

namespace {

constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

TreeViewModel::TreeViewModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_pRootItem(std::make_unique<TreeViewItem>())
{}

TreeViewModel::~TreeViewModel() = default;

TreeViewItem *TreeViewModel::RootItem() const
{
    return m_pRootItem.get();
}

TreeViewItem *TreeViewModel::GetItem(const QModelIndex &index) const
{
    if (index.isValid() && index.model() == this)
        return static_cast<TreeViewItem *>(index.internalPointer());
    return m_pRootItem.get();
}

QModelIndex TreeViewModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid())
        return {};
    TreeViewItem *pChild = m_pRootItem->Child(row);
    return pChild ? createIndex(row, column, pChild) : QModelIndex();
}

QModelIndex TreeViewModel::parent(const QModelIndex &index) const
{
    TreeViewItem *pParent = GetItem(index)->parent();
    if (!pParent || pParent == m_pRootItem.get())
        return {};
    return createIndex(pParent->ChildNumber(), 0, pParent);
}

int TreeViewModel::rowCount(const QModelIndex &parent) const
{
    return GetItem(parent)->ChildCount();
}

int TreeViewModel::columnCount(const QModelIndex &) const
{
    return m_pRootItem->ColumnCount();
}

bool TreeViewModel::hasChildren(const QModelIndex &parent) const
{
    // Nested nodes are counted by rowCount() but cannot be indexed; a view that expanded a row would get rows
    // of invalid indexes.
    return !parent.isValid() && rowCount() > 0;
}

QVariant TreeViewModel::data(const QModelIndex &index, int role) const
{
    // An index of another model would read the root, that is the header.
    if (!index.isValid() || index.model() != this)
        return {};
    return GetItem(index)->data(index.column(), role);
}

bool TreeViewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || !GetItem(index)->SetData(index.column(), role, value))
        return false;
    emit dataChanged(index, index);
    return true;
}

QVariant TreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return kHeaderAlignment;
    if (orientation != Qt::Horizontal)
        return {};
    return m_pRootItem->data(section, role);
}

bool TreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (section < 0)
        return false;
    if (orientation == Qt::Vertical) {
        // Vertical header data has nowhere to live; announce the change of a row that exists all the same.
        if (section < rowCount())
            emit headerDataChanged(orientation, section, section);
        return true;
    }
    const int iColumns = columnCount();
    if (section >= iColumns) {
        beginInsertColumns({}, iColumns, section);
        m_pRootItem->SetData(section, role, value);
        endInsertColumns();
    } else {
        m_pRootItem->SetData(section, role, value);
    }
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool TreeViewModel::insertRows(int row, int count, const QModelIndex &parent)
{
    TreeViewItem *pNode = GetItem(parent);
    if (count < 1 || row < 0 || row > pNode->ChildCount())
        return false;
    beginInsertRows(parent, row, row + count - 1);
    pNode->InsertChildren(row, count, columnCount());
    endInsertRows();
    return true;
}

bool TreeViewModel::insertRow(TreeViewItem *item, int row, const QModelIndex &parent)
{
    TreeViewItem *pNode = GetItem(parent);
    if (!item || row < 0 || row > pNode->ChildCount())
        return false;
    beginInsertRows(parent, row, row);
    item->SetParent(pNode);
    pNode->InsertChild(row, item);
    endInsertRows();
    return true;
}

bool TreeViewModel::insertRows(int row, const QList<TreeViewItem *> &items, const QModelIndex &parent)
{
    TreeViewItem *pNode = GetItem(parent);
    if (items.isEmpty() || items.contains(nullptr) || row < 0 || row > pNode->ChildCount())
        return false;
    beginInsertRows(parent, row, row + items.size() - 1);
    pNode->InsertChilds(row, items);
    endInsertRows();
    return true;
}

bool TreeViewModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (row < 0 || count < 1 || row + count > rowCount(parent))
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    GetItem(parent)->RemoveChildren(row, count);
    endRemoveRows();
    return true;
}

bool TreeViewModel::insertColumns(int column, int count, const QModelIndex &)
{
    const int iOld = columnCount();
    if (count < 1 || column < 0 || column > iOld)
        return false;
    // Columns belong to the whole tree, so they are announced under the root whatever the parent. Within the
    // range the storage is cut to column + count: announce what really happens to the count.
    const int iNew = column + count;
    if (iNew > iOld) {
        beginInsertColumns({}, iOld, iNew - 1);
        m_pRootItem->InsertColumns(column, count);
        endInsertColumns();
    } else if (iNew < iOld) {
        beginRemoveColumns({}, iNew, iOld - 1);
        m_pRootItem->InsertColumns(column, count);
        endRemoveColumns();
    } else {
        m_pRootItem->InsertColumns(column, count);
    }
    return true;
}

bool TreeViewModel::removeColumns(int column, int count, const QModelIndex &)
{
    if (column < 0 || count < 1 || column + count > columnCount())
        return false;
    beginRemoveColumns({}, column, column + count - 1);
    m_pRootItem->RemoveColumns(column, count);
    endRemoveColumns();
    if (m_pRootItem->ColumnCount() == 0)
        removeRows(0, rowCount(), {});
    return true;
}

Qt::ItemFlags TreeViewModel::flags(const QModelIndex &index) const
{
    // The invalid index reads column -1 of the root, which holds nothing: the default flags.
    return GetItem(index)->GetFlags(index.isValid() ? index.column() : -1);
}

void TreeViewModel::Clear()
{
    beginResetModel();
    // Removing the rows inside the reset is what unticks a check-all header.
    removeRows(0, m_pRootItem->ChildCount(), {});
    endResetModel();
}

} // namespace vorel
