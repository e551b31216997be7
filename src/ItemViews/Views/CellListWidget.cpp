/*
 * Shows whole widgets as rows of a list and passes the list's item signals on in terms of those
 * widgets. m_mapCells leads from widget to item and m_hashCellOfItem back; Record and DropRecord
 * change both together. A record ends when its widget is destroyed or detached, or when its row
 * leaves the model. To take a row out but keep control of its widget, DetachWidget has to run
 * before takeItem, or the view disposes of the widget along with the row.
 */
#include <vorel/ItemViews/CellListWidget.h>

namespace vorel {

CellListWidget::CellListWidget(QWidget *parent)
    : ListWidget(parent)
{
    connect(this, &QListWidget::itemPressed, this, &CellListWidget::onItemPressed);
    connect(this, &QListWidget::itemClicked, this, &CellListWidget::onItemClicked);
    connect(this, &QListWidget::itemDoubleClicked, this, &CellListWidget::onItemDoubleClicked);
    connect(this, &QListWidget::itemActivated, this, &CellListWidget::onItemActivated);
    connect(this, &QListWidget::itemEntered, this, &CellListWidget::onItemEntered);
    connect(this, &QListWidget::itemChanged, this, &CellListWidget::onItemChanged);
    connect(this, &QListWidget::currentItemChanged, this, &CellListWidget::onCurrentItemChanged);

    // Rows can go behind our back (clear(), a deleted or taken item); their records go with them.
    m_connRowsRemoved =
        connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int iFirst, int iLast) { DropRecordsOfRows(iFirst, iLast); });
    m_connReset = connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, &CellListWidget::DropAllRecords);
}

CellListWidget::~CellListWidget()
{
    // The model and the cells die after this part of the list; their signals must not reach it.
    disconnect(m_connRowsRemoved);
    disconnect(m_connReset);
    // Also unhooks the destroyed signal of each recorded cell, which would otherwise fire when the
    // maps no longer exist.
    DropAllRecords();
}

void CellListWidget::Record(QWidget *pCell, QListWidgetItem *pItem, QSize size)
{
    // The widget must not be recorded yet, or its former item would stay in the hash and the
    // signal be connected twice. addCell checks for that and insertCell detaches first.
    m_mapCells.insert(pCell, {pCell, pItem, size});
    m_hashCellOfItem.insert(pItem, pCell);
    connect(pCell, &QObject::destroyed, this, [this](QObject *pObject) {
        // The widget is no QWidget any more: look it up by address.
        DropRecord(static_cast<QWidget *>(pObject));
    });
}

void CellListWidget::DropRecord(QWidget *pCell)
{
    const auto it = m_mapCells.find(pCell);
    if (it == m_mapCells.end())
        return;
    // Runs before the erase, as the item is read through the iterator that the erase ends.
    m_hashCellOfItem.remove(it->pItem);
    disconnect(pCell, &QObject::destroyed, this, nullptr);
    m_mapCells.erase(it);
}

// Has to run while the rows are still in the model, since item() finds nothing afterwards. Both
// ends count: 2 to 4 covers three rows. Rows without a record are passed over.
void CellListWidget::DropRecordsOfRows(int iFirst, int iLast)
{
    if (m_hashCellOfItem.isEmpty())
        return;
    for (int iRow = iFirst; iRow <= iLast; ++iRow) {
        if (QWidget *pCell = m_hashCellOfItem.value(item(iRow)))
            DropRecord(pCell);
    }
}

void CellListWidget::DropAllRecords()
{
    // The first key is fetched anew each time because DropRecord erases from the map, which would
    // break a running iterator.
    while (!m_mapCells.isEmpty())
        DropRecord(m_mapCells.firstKey());
}

QListWidgetItem *CellListWidget::ItemOf(QWidget *pCell) const
{
    // Null is never recorded, so a null widget gives a null item.
    const auto it = m_mapCells.constFind(pCell);
    return it == m_mapCells.constEnd() ? nullptr : it->pItem;
}

QWidget *CellListWidget::DetachWidget(QListWidgetItem *pItem)
{
    QWidget *pWidget = itemWidget(pItem);
    if (!pWidget)
        return nullptr;
    // The widget may live on elsewhere, so its later destruction must no longer concern this list.
    DropRecord(pWidget);
    // Unsetting an item widget deletes it later; telling the view the editor is gone keeps it alive.
    pWidget->removeEventFilter(this);
    editorDestroyed(pWidget);
    // From here on the widget has no parent and is hidden; the caller has to delete it or hand it
    // on.
    pWidget->setParent(nullptr);
    return pWidget;
}

bool CellListWidget::addCell(QWidget *pCell, QSize size)
{
    if (!pCell || contains(pCell))
        return false;
    // Giving the list as parent appends the row at once.
    auto *pItem = new QListWidgetItem(this);
    Record(pCell, pItem, size);
    setItemWidget(pItem, pCell);
    pItem->setSizeHint(size);
    emit countChanged(count());
    return true;
}

void CellListWidget::insertCell(int iRow, QWidget *pCell, QSize size)
{
    if (!pCell)
        return;
    // One widget cannot show on two rows: its old row stays behind empty.
    if (QListWidgetItem *pOld = ItemOf(pCell))
        DetachWidget(pOld);
    auto *pItem = new QListWidgetItem;
    pItem->setSizeHint(size);
    // Comes before setItemWidget, which needs the item to have a row in the list. The moved
    // widget's old row still counts, so 3 rows become 4.
    insertItem(iRow, pItem);
    setItemWidget(pItem, pCell);
    Record(pCell, pItem, size);
    emit countChanged(count());
}

template <typename Container>
void CellListWidget::AddCells(const Container &cells, QSize size)
{
    if (cells.isEmpty())
        return;
    {
        // Silences the countChanged of each addCell, so that listeners get one signal for the
        // batch. The model is a separate object and still reports its rows to the view. The block
        // ends with this scope, ahead of the emit.
        const QSignalBlocker blocker(this);
        // addCell skips null and known widgets: A, A and null add one row.
        for (QWidget *pCell : cells)
            addCell(pCell, size);
    }
    emit countChanged(count());
}

void CellListWidget::addCells(const QVector<QWidget *> &cells, QSize size)
{
    AddCells(cells, size);
}

void CellListWidget::addCells(const QList<QWidget *> &cells, QSize size)
{
    AddCells(cells, size);
}

void CellListWidget::removeCell(QWidget *pCell, bool bDelete)
{
    QListWidgetItem *pItem = ItemOf(pCell);
    if (!pItem)
        return;
    DetachWidget(pItem);
    // takeItem hands the item over to the caller, who has to delete it. The widget was detached
    // before and survives this.
    delete takeItem(row(pItem));
    // Deferred, because the call may come from a slot of that very widget. Without bDelete the
    // widget is left to the caller.
    if (bDelete)
        pCell->deleteLater();
    doItemsLayout();
    emit countChanged(count());
}

void CellListWidget::removeCell(int iRow, bool bDelete)
{
    QListWidgetItem *pItem = item(iRow);
    if (!pItem)
        return;
    // Null for a row without a widget, such as the one insertCell leaves behind when it moves a
    // cell.
    QWidget *pWidget = DetachWidget(pItem);
    if (bDelete) {
        delete takeItem(iRow);
        if (pWidget)
            pWidget->deleteLater();
    }
    emit countChanged(count());
}

void CellListWidget::clearCell()
{
    if (m_mapCells.isEmpty())
        return;
    // Row 0 is taken each time, as the others move up; rows without a widget go too.
    while (count() > 0) {
        QWidget *pWidget = DetachWidget(item(0));
        delete takeItem(0);
        if (pWidget)
            pWidget->deleteLater();
    }
    DropAllRecords();
    emit countChanged(count());
}

QWidget *CellListWidget::currentCell() const
{
    QListWidgetItem *pItem = currentItem();
    return m_mapCells.isEmpty() || !pItem ? nullptr : itemWidget(pItem);
}

void CellListWidget::setCurrentCell(QWidget *pCell)
{
    if (QListWidgetItem *pItem = ItemOf(pCell))
        setCurrentItem(pItem);
}

QWidget *CellListWidget::cellAt(const QPoint &point) const
{
    QListWidgetItem *pItem = itemAt(point);
    return pItem ? itemWidget(pItem) : nullptr;
}

QWidget *CellListWidget::cellAt(int iX, int iY) const
{
    return cellAt(QPoint(iX, iY));
}

void CellListWidget::setSizeHint(QWidget *pCell, QSize size)
{
    if (QListWidgetItem *pItem = ItemOf(pCell))
        pItem->setSizeHint(size);
}

void CellListWidget::setSizeHint(QSize size)
{
    for (const CellRecord &record : qAsConst(m_mapCells))
        record.pItem->setSizeHint(size);
}

QList<QWidget *> CellListWidget::cellList() const
{
    // Sorted by address as the map's keys are, not by row; indexOfCell gives the row.
    return m_mapCells.keys();
}

bool CellListWidget::contains(QWidget *pCell) const
{
    return m_mapCells.contains(pCell);
}

int CellListWidget::indexOfCell(QWidget *pCell) const
{
    if (QListWidgetItem *pItem = ItemOf(pCell))
        return row(pItem);
    // Finds widgets that were set on an item without being recorded. The null test matters because
    // rows without a widget would match a null cell.
    for (int iRow = 0; pCell && iRow < count(); ++iRow) {
        if (itemWidget(item(iRow)) == pCell)
            return iRow;
    }
    return -1;
}

void CellListWidget::onItemPressed(QListWidgetItem *cell)
{
    // The cell is null when the pressed row holds no widget; the same goes for the signals below.
    emit cellPressed(itemWidget(cell));
}

void CellListWidget::onItemClicked(QListWidgetItem *cell)
{
    emit cellClicked(itemWidget(cell));
}

void CellListWidget::onItemDoubleClicked(QListWidgetItem *cell)
{
    emit cellDoubleClicked(itemWidget(cell));
}

void CellListWidget::onItemActivated(QListWidgetItem *cell)
{
    emit cellActivated(itemWidget(cell));
}

void CellListWidget::onItemEntered(QListWidgetItem *cell)
{
    emit cellEntered(itemWidget(cell));
}

void CellListWidget::onItemChanged(QListWidgetItem *cell)
{
    emit cellChanged(itemWidget(cell));
}

void CellListWidget::onCurrentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    // Either item can be null: there is no previous one at the first choice and no current one
    // once the list is empty.
    emit currentCellChanged(current ? itemWidget(current) : nullptr, previous ? itemWidget(previous) : nullptr);
}

} // namespace vorel
