#pragma once

#include <vorel/Export.h>

#include <QList>
#include <QVariant>
#include <QVector>

class QBrush;
class QColor;
class QFont;
class QIcon;

namespace vorel {

/// One value stored in a tree-model cell: an item-data role and what it holds.
struct TreeViewItemData
{
    TreeViewItemData() = default;
    TreeViewItemData(int iRole, const QVariant &varValue)
        : role(iRole)
        , value(varValue)
    {}

    bool operator==(const TreeViewItemData &other) const { return role == other.role && value == other.value; }
    bool operator!=(const TreeViewItemData &other) const { return !(*this == other); }

    int role = -1;
    QVariant value;
};

/// A node of a TreeViewModel: child nodes in row order and, per column, a short list of (role, value) records,
/// so that any role can be stored in any cell.
///
/// A node owns its children and destroys them with itself. A copy (construction or assignment) gets copies of
/// the children, its own to destroy. A copy-constructed node has the same parent pointer as its original but is
/// no child of that parent until inserted; an assigned node keeps its own parent and its place there. Qt::EditRole is
/// stored and read as Qt::DisplayRole. Columns are 0-based; a node's column count is the length of its column storage,
/// which SetData grows on demand.
class HALVEX_EXPORT TreeViewItem
{
public:
    explicit TreeViewItem(TreeViewItem *pParent = nullptr);
    TreeViewItem(const TreeViewItem &other);
    TreeViewItem &operator=(const TreeViewItem &other);
    virtual ~TreeViewItem();

    /// The child at iRow, or null when the row is out of range.
    TreeViewItem *Child(int iRow) const;
    int ChildCount() const;
    /// This node's row in its parent; 0 without a parent.
    int ChildNumber() const;
    TreeViewItem *parent() const;
    /// Changes the parent pointer only: the node is neither taken from the old parent nor added to the new one.
    void SetParent(TreeViewItem *pParent);

    int ColumnCount() const;
    /// Resizes this node and every descendant to exactly iPosition + iCount columns: at the end this appends
    /// empty columns, inside the range it drops the columns from iPosition + iCount on. Refused when iCount < 1,
    /// iPosition < 0 or iPosition > ColumnCount().
    bool InsertColumns(int iPosition, int iCount);
    /// Removes the columns iPosition to iPosition + iCount - 1 that exist, here and in every descendant.
    bool RemoveColumns(int iPosition, int iCount);

    /// Inserts iCount new empty nodes at iPosition; iColumns is not used. Refused outside 0 to ChildCount().
    bool InsertChildren(int iPosition, int iCount, int iColumns);
    /// Inserts the node at iPosition and takes ownership; its parent pointer stays as it is.
    bool InsertChild(int iPosition, TreeViewItem *pItem);
    /// Inserts the nodes at iPosition in list order, makes this node their parent and takes ownership.
    bool InsertChilds(int iPosition, const QList<TreeViewItem *> &listItems);
    /// Destroys iCount children from iPosition on, with their subtrees.
    bool RemoveChildren(int iPosition, int iCount);

    /// The value of the role in the column, or an invalid QVariant.
    QVariant data(int iColumn, int iRole) const;
    /// Stores the value, growing the columns up to iColumn; false only for a negative column. An invalid value
    /// keeps a record that reads as unset.
    bool SetData(int iColumn, int iRole, const QVariant &value);

    /// The flags stored under ItemFlagsRole, else Qt::ItemIsSelectable | Qt::ItemIsDropEnabled |
    /// Qt::ItemIsUserCheckable | Qt::ItemIsEnabled (57).
    Qt::ItemFlags GetFlags(int iColumn) const;
    void SetFlags(int iColumn, Qt::ItemFlags flags);
    void SetEnabled(int iColumn, bool bEnabled);

    void SetText(int iColumn, const QString &strText);
    void SetIcon(int iColumn, const QIcon &icon);
    void SetToolTip(int iColumn, const QString &strToolTip);
    void SetStatusTip(int iColumn, const QString &strStatusTip);
    void SetWhatsThis(int iColumn, const QString &strWhatsThis);
    QFont font(int iColumn) const;
    int TextAlignment(int iColumn) const;
    void SetTextAlignment(int iColumn, int iAlignment);
    QColor BackgroundColor(int iColumn) const;
    void SetBackgroundColor(int iColumn, const QColor &color);
    QBrush Background(int iColumn) const;
    void SetBackground(int iColumn, const QBrush &brush);
    QColor TextColor(int iColumn) const;
    void SetTextColor(int iColumn, const QColor &color);
    QBrush Foreground(int iColumn) const;
    void SetForeground(int iColumn, const QBrush &brush);
    Qt::CheckState checkState(int iColumn) const;
    void SetCheckBoxState(int iColumn, Qt::CheckState state);
    /// Qt::Checked for true, Qt::Unchecked for false.
    void SetCheckBoxState(int iColumn, bool bChecked);

protected:
    /// Sets (bSet) or clears the flags among those GetFlags reports, and stores the result.
    void ChangeFlags(int iColumn, bool bSet, Qt::ItemFlags flags);

private:
    void copyChildrenOf(const TreeViewItem &other);
    void resizeColumns(int iCount);

    QList<TreeViewItem *> m_listChildren;
    TreeViewItem *m_pParent = nullptr;
    QVector<QVector<TreeViewItemData>> m_vecColumns;
};

} // namespace vorel
