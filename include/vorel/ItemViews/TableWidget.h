#pragma once

#include <vorel/ItemViews/TableView.h>

class QPixmap;

namespace vorel {

class TreeViewItem;
class TreeViewModel;

/// A ready-made table: a TableView over a TreeViewModel of its own, filled and read by row and column.
///
/// Rows are the model's top-level rows and start at 0, as do columns. Each setter stores item-data roles, which
/// the delegate and the check-all header then paint and edit; a cell that does not exist is left alone. Columns
/// come only from the header-label setters and from the cell setters that say so, and those create a missing
/// column only when it is the next one. setModel() is ignored: the widget always shows its own model.
class HALVEX_EXPORT TableWidget : public TableView
{
    Q_OBJECT

public:
    explicit TableWidget(QWidget *parent = nullptr);
    ~TableWidget() override;

    /// Ignored.
    void setModel(QAbstractItemModel *model) override;

    /// Inserts an empty row at the top.
    bool AddTopLevelItem();
    /// Appends an empty row and returns its number, or -1.
    int AddBottomLevelItem();
    /// Appends an empty row and returns the index of its first cell, or an invalid index.
    QModelIndex InsertRow();
    /// Inserts an empty row before an existing one and returns its number; -1 when the row does not exist.
    int InsertItem(int iRow);
    /// Appends the nodes as rows; the model takes them. A list holding a null node is refused and stays the
    /// caller's.
    void AddTopLevelItems(const QList<vorel::TreeViewItem *> &listItems) const;
    bool RemoveItem(int iRow);
    /// Removes the last row.
    void TakeBottomLevelRow();
    int TopLevelItemCount() const;
    int GetRowCount();
    /// Removes every row inside a model reset; the columns and the header data stay.
    void Clear();

    /// Makes the table exactly as wide as the list, each label the title and the tip of its section. On a table
    /// that has columns already, only column 0 keeps its cells.
    void SetHeaderLabels(const QStringList &listLabels);
    /// SetHeaderLabels with the titles "0" to count - 1.
    void SetColumnCount(int iCount);
    /// The title and the tip of an existing section; false, creating nothing, for a missing one.
    bool SetHeaderLabel(int iColumn, const QString &strText);
    /// Whether a click on the check-all box of section 0 toggles it.
    void SetHeaderCheckable(int iColumn, bool bCheckable);
    /// Shows the section's check box checked or unchecked; a title that starts with two spaces loses them.
    void SetHeaderCheckState(int iColumn, bool bChecked);

    /// The cell's text, also as its tip, creating the column when it is the next one.
    void SetText(int iRow, int iColumn, const QString &strText);
    QString GetText(int iRow, int iColumn);
    /// The text and the tip of the cell at the index's row and column, creating the column when it is the next.
    void SetTextToolTip(QModelIndex &miIndex, const QString &strText, const QString &strToolTip);
    /// Limits the cell's text to the bytes given, counted in the GUI text codec; -1 means no limit.
    void SetMaxLength(int iRow, int iColumn, int iLength);
    /// Checks or clears the cell's check box; false for a missing cell.
    bool SetCheckState(int iRow, int iColumn, bool bChecked);
    /// The cell's Qt::CheckState as a number, 0 when it has none; -1 for a missing cell.
    int GetCheckState(int iRow, int iColumn);
    /// The cell's first pixmap button.
    void SetButtonState(int iRow, int iColumn, const QPixmap &pixmap);
    /// The cell's first pixmap button and its text.
    void SetButtonState(int iRow, int iColumn, const QString &strText, const QPixmap &pixmap);
    /// Shows the widget in the cell, creating the column when it is the next one; the view takes the widget.
    void SetItemWidget(int iRow, int iColumn, QWidget *pWidget);
    QWidget *GetItemWidget(int iRow, int iColumn);
    /// The cell's flags, 57 when never set: checkable, not editable. No flags for a missing cell.
    Qt::ItemFlags GetFlags(int iRow, int iColumn);
    /// Stores the cell's flags without telling the views; they show the change at their next repaint.
    void SetFlags(int iRow, int iColumn, Qt::ItemFlags flags);
    bool SetUserDefineData(int iRow, int iColumn, const QVariant &value, int iRole);
    QVariant GetUserDefineData(int iRow, int iColumn, int iRole);

    QModelIndex GetIndex(int iRow, int iColumn, const QModelIndex &miParent = QModelIndex());
    /// The index's node; null for an invalid index, the root for an index of another model.
    vorel::TreeViewItem *GetItemFromIndex(const QModelIndex &miIndex);
    /// The current index.
    QModelIndex SelectedModeIndex();
    /// The height of the row under the viewport point.
    int GetRowHeight(int x, int y);

private:
    QModelIndex CellIndex(int iRow, int iColumn) const;
    bool EnsureColumn(int iColumn);

    TreeViewModel *m_pModel = nullptr;
};

} // namespace vorel
