#pragma once

#include <vorel/Export.h>

#include <QAbstractItemModel>

#include <memory>

namespace vorel {

class TreeViewItem;

/// An item model over a tree of TreeViewItem nodes, where any role can be stored in any cell.
///
/// Views see a flat table: the root's children are the rows, and index() gives nothing below them, although
/// rowCount() of a row counts the child nodes it holds; hasChildren() is false for every row, so views never
/// ask for such children. The root's own records are the horizontal header data, and the root's column count is
/// the model's; a row node may store more columns than that, which stay hidden. index() does not check the
/// column, so that hidden columns can be read and redirected.
///
/// The model owns the root and every node below it; nodes handed to insertRow() and insertRows() become the
/// model's once accepted. Cells are checkable but not editable unless their ItemFlagsRole says otherwise, and
/// flags() of the invalid index answers the same default, 57. setData() announces every successful write, also
/// of an unchanged value. Refusals are silent and change nothing.
class HALVEX_EXPORT TreeViewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TreeViewModel(QObject *parent = nullptr);
    ~TreeViewModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    /// False for every valid parent: index() gives no children below the top level.
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    /// Qt::TextAlignmentRole is always Qt::AlignLeft | Qt::AlignVCenter; other vertical data is never kept.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// A horizontal write past the last column adds the missing columns. A vertical write stores nothing but
    /// succeeds and announces the section.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    /// Sets the column count to column + count for the whole tree: this appends columns at the end, but within
    /// the range it drops the columns from column + count on (and announces them removed).
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    /// Removing the last column also removes every row.
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    TreeViewItem *RootItem() const;
    /// The node of a valid index of this model, else the root.
    TreeViewItem *GetItem(const QModelIndex &index) const;

    /// Inserts a ready-made node and takes it. When refused the node stays the caller's.
    bool insertRow(vorel::TreeViewItem *item, int row, const QModelIndex &parent = QModelIndex());
    /// Inserts ready-made nodes in list order and takes them. When refused they stay the caller's.
    bool insertRows(int row, const QList<vorel::TreeViewItem *> &items, const QModelIndex &parent = QModelIndex());
    using QAbstractItemModel::insertRow;

    /// Removes every top-level row inside a model reset.
    void Clear();

private:
    std::unique_ptr<TreeViewItem> m_pRootItem;
};

} // namespace vorel
