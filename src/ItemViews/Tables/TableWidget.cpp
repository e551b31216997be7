/*
 * Presents a flat table over a tree model that the widget creates for itself, so that callers name
 * cells by row and column. CellIndex turns the two numbers into a model index, and some writers
 * first call EnsureColumn so that a column can come into being on demand. Texts, check states and
 * pixmaps are kept in the model under item data roles, while widgets placed in cells belong to the
 * view. No cell setter adds a row, so rows have to be created first.
 */
#include <vorel/ItemViews/TableWidget.h>
#include <vorel/ItemViews/TreeViewItem.h>
#include <vorel/ItemViews/TreeViewModel.h>

#include <QItemSelectionModel>
#include <QPixmap>

namespace vorel {

namespace {

// Held as plain int, so that the QVariant built from them carries an int, which GetCheckState
// reads back with toInt().
constexpr int kUnchecked = Qt::Unchecked;
constexpr int kChecked = Qt::Checked;
const QString kCheckBoxRoom = QStringLiteral("  ");

} // namespace

TableWidget::TableWidget(QWidget *parent)
    : TableView(parent)
    , m_pModel(new TreeViewModel(this))
{
    // The base class is named outright because this class's own setModel drops its argument and
    // would leave the view without a model.
    TableView::setModel(m_pModel);
}

TableWidget::~TableWidget() = default;

// The argument is ignored: the methods here work on m_pModel, and another model in the view would
// part what is shown from what they read and write.
void TableWidget::setModel(QAbstractItemModel * /*model*/) {}

// Yields an invalid index for a cell outside the table, so callers test isValid() instead of
// ranges. With 3 rows, row 2 is found and row 3 or -1 is not.
QModelIndex TableWidget::CellIndex(int iRow, int iColumn) const
{
    return m_pModel->hasIndex(iRow, iColumn) ? m_pModel->index(iRow, iColumn) : QModelIndex();
}

// With 2 columns, column 1 returns true at once and column 2 is asked of the model. A negative
// column also passes as present, so callers still need CellIndex to reject it.
bool TableWidget::EnsureColumn(int iColumn)
{
    // The model's columns grow to position + 1, so only the next column can be created.
    return iColumn < m_pModel->columnCount() || m_pModel->insertColumn(iColumn);
}

// Inserts above the first row, so row numbers that callers hold move up by one.
bool TableWidget::AddTopLevelItem()
{
    return m_pModel->insertRow(0);
}

int TableWidget::AddBottomLevelItem()
{
    // The count before the insertion is the number of the new row: with 3 rows it becomes row 3.
    const int iRow = m_pModel->rowCount();
    return m_pModel->insertRow(iRow) ? iRow : -1;
}

QModelIndex TableWidget::InsertRow()
{
    const int iRow = AddBottomLevelItem();
    return iRow == -1 ? QModelIndex() : m_pModel->index(iRow, 0);
}

int TableWidget::InsertItem(int iRow)
{
    // Inserts only in front of an existing row. A row equal to the count is refused, so an empty
    // table gives -1; AddBottomLevelItem is the way to append.
    if (iRow < 0 || iRow >= m_pModel->rowCount())
        return -1;
    return m_pModel->insertRow(iRow) ? iRow : -1;
}

void TableWidget::AddTopLevelItems(const QList<TreeViewItem *> &listItems) const
{
    if (!listItems.isEmpty())
        m_pModel->insertRows(m_pModel->rowCount(), listItems);
}

bool TableWidget::RemoveItem(int iRow)
{
    return iRow >= 0 && iRow < m_pModel->rowCount() && m_pModel->removeRow(iRow);
}

void TableWidget::TakeBottomLevelRow()
{
    // An empty table would otherwise ask the model to remove row -1.
    if (m_pModel->rowCount() > 0)
        m_pModel->removeRow(m_pModel->rowCount() - 1);
}

int TableWidget::TopLevelItemCount() const
{
    return m_pModel->rowCount();
}

int TableWidget::GetRowCount()
{
    return m_pModel->rowCount();
}

void TableWidget::Clear()
{
    m_pModel->Clear();
}

void TableWidget::SetHeaderLabels(const QStringList &listLabels)
{
    // Ascending order matters, as a column can only be created right behind the last one.
    for (int iColumn = 0; iColumn < listLabels.size(); ++iColumn) {
        m_pModel->insertColumn(iColumn);
        m_pModel->setHeaderData(iColumn, Qt::Horizontal, listLabels[iColumn], Qt::ToolTipRole);
        m_pModel->setHeaderData(iColumn, Qt::Horizontal, listLabels[iColumn], Qt::DisplayRole);
    }
}

void TableWidget::SetColumnCount(int iCount)
{
    // Titles are the column numbers, so a count of 3 labels the columns 0, 1 and 2 and replaces
    // titles they had.
    QStringList listLabels;
    for (int iColumn = 0; iColumn < iCount; ++iColumn)
        listLabels << QString::number(iColumn);
    SetHeaderLabels(listLabels);
}

bool TableWidget::SetHeaderLabel(int iColumn, const QString &strText)
{
    // The model would add the missing sections.
    if (iColumn < 0 || iColumn >= m_pModel->columnCount())
        return false;
    m_pModel->setHeaderData(iColumn, Qt::Horizontal, strText, Qt::ToolTipRole);
    return m_pModel->setHeaderData(iColumn, Qt::Horizontal, strText, Qt::DisplayRole);
}

void TableWidget::SetHeaderCheckable(int iColumn, bool bCheckable)
{
    m_pModel->setHeaderData(iColumn, Qt::Horizontal, bCheckable, HeaderCheckableRole);
}

void TableWidget::SetHeaderCheckState(int iColumn, bool bChecked)
{
    m_pModel->setHeaderData(iColumn, Qt::Horizontal, bChecked ? kChecked : kUnchecked, Qt::CheckStateRole);
    const QString strTitle = m_pModel->headerData(iColumn, Qt::Horizontal, Qt::DisplayRole).toString();
    // Only one pair of blanks goes per call: four leading blanks become two.
    if (strTitle.startsWith(kCheckBoxRoom))
        m_pModel->setHeaderData(iColumn, Qt::Horizontal, strTitle.mid(kCheckBoxRoom.size()), Qt::DisplayRole);
}

void TableWidget::SetText(int iRow, int iColumn, const QString &strText)
{
    // Has to precede CellIndex, which finds no cell in a column that does not exist yet.
    if (!EnsureColumn(iColumn))
        return;
    const QModelIndex index = CellIndex(iRow, iColumn);
    if (!index.isValid())
        return;
    m_pModel->setData(index, strText, Qt::EditRole);
    m_pModel->setData(index, strText, Qt::ToolTipRole);
}

QString TableWidget::GetText(int iRow, int iColumn)
{
    // A missing cell gives an invalid variant and thus an empty string, just like a cell without
    // text.
    return CellIndex(iRow, iColumn).data(Qt::DisplayRole).toString();
}

void TableWidget::SetTextToolTip(QModelIndex &miIndex, const QString &strText, const QString &strToolTip)
{
    if (!EnsureColumn(miIndex.column()))
        return;
    // Only the row and column numbers of the caller's index count; its parent and model are not
    // looked at.
    const QModelIndex index = CellIndex(miIndex.row(), miIndex.column());
    if (!index.isValid())
        return;
    m_pModel->setData(index, strText, Qt::EditRole);
    m_pModel->setData(index, strToolTip, Qt::ToolTipRole);
}

void TableWidget::SetMaxLength(int iRow, int iColumn, int iLength)
{
    m_pModel->setData(m_pModel->index(iRow, iColumn), iLength, MaxLengthRole);
}

bool TableWidget::SetCheckState(int iRow, int iColumn, bool bChecked)
{
    return m_pModel->setData(CellIndex(iRow, iColumn), bChecked ? kChecked : kUnchecked, Qt::CheckStateRole);
}

int TableWidget::GetCheckState(int iRow, int iColumn)
{
    const QModelIndex index = CellIndex(iRow, iColumn);
    // -1 means no such cell. A cell without a check state reads as 0, the same as Qt::Unchecked.
    return index.isValid() ? index.data(Qt::CheckStateRole).toInt() : -1;
}

void TableWidget::SetButtonState(int iRow, int iColumn, const QPixmap &pixmap)
{
    m_pModel->setData(CellIndex(iRow, iColumn), pixmap, FirstPixmapRole);
}

void TableWidget::SetButtonState(int iRow, int iColumn, const QString &strText, const QPixmap &pixmap)
{
    const QModelIndex index = CellIndex(iRow, iColumn);
    if (!index.isValid())
        return;
    m_pModel->setData(index, pixmap, FirstPixmapRole);
    m_pModel->setData(index, strText, Qt::DisplayRole);
}

void TableWidget::SetItemWidget(int iRow, int iColumn, QWidget *pWidget)
{
    // The view takes the widget over in setIndexWidget; if the cell cannot be reached, it stays
    // with the caller.
    if (!EnsureColumn(iColumn))
        return;
    const QModelIndex index = CellIndex(iRow, iColumn);
    if (index.isValid())
        setIndexWidget(index, pWidget);
}

QWidget *TableWidget::GetItemWidget(int iRow, int iColumn)
{
    const QModelIndex index = CellIndex(iRow, iColumn);
    return index.isValid() ? indexWidget(index) : nullptr;
}

Qt::ItemFlags TableWidget::GetFlags(int iRow, int iColumn)
{
    const QModelIndex index = CellIndex(iRow, iColumn);
    // The column is passed on again because the item stands for the row and keeps flags by column.
    return index.isValid() ? m_pModel->GetItem(index)->GetFlags(iColumn) : Qt::ItemFlags();
}

void TableWidget::SetFlags(int iRow, int iColumn, Qt::ItemFlags flags)
{
    const QModelIndex index = CellIndex(iRow, iColumn);
    if (index.isValid())
        m_pModel->GetItem(index)->SetFlags(iColumn, flags);
}

bool TableWidget::SetUserDefineData(int iRow, int iColumn, const QVariant &value, int iRole)
{
    return m_pModel->setData(m_pModel->index(iRow, iColumn), value, iRole);
}

QVariant TableWidget::GetUserDefineData(int iRow, int iColumn, int iRole)
{
    return m_pModel->data(m_pModel->index(iRow, iColumn), iRole);
}

QModelIndex TableWidget::GetIndex(int iRow, int iColumn, const QModelIndex &miParent)
{
    return m_pModel->index(iRow, iColumn, miParent);
}

TreeViewItem *TableWidget::GetItemFromIndex(const QModelIndex &miIndex)
{
    return miIndex.isValid() ? m_pModel->GetItem(miIndex) : nullptr;
}

QModelIndex TableWidget::SelectedModeIndex()
{
    // This is the current cell, which can exist while nothing is selected.
    return selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
}

int TableWidget::GetRowHeight(int x, int y)
{
    // The point is in viewport coordinates, as indexAt expects; off the rows the height is 0.
    return rowHeight(indexAt(QPoint(x, y)));
}

} // namespace vorel
