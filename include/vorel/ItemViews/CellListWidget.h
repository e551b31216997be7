#pragma once

#include <vorel/ItemViews/ListWidget.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QSize>
#include <QVector>

namespace vorel {

/// A list whose rows show arbitrary widgets, the cells, each on its own row with a size hint. The list's item
/// signals are re-emitted with the cell widget in place of the list item (null for a row without widget).
///
/// A widget is a cell from addCell or insertCell until its row or the widget itself goes, however that
/// happens (removeCell, clear(), deleting the item or the widget). The list owns its cells; a cell removed with
/// the delete flag off is handed back to the caller without parent. cellList() is in address order, not row
/// order.
class HALVEX_EXPORT CellListWidget : public ListWidget
{
    Q_OBJECT

public:
    explicit CellListWidget(QWidget *parent = nullptr);
    ~CellListWidget() override;

    /// Appends a row showing the widget; false for a widget that already is a cell, or none.
    bool addCell(QWidget *pCell, QSize size);
    /// Inserts a row showing the widget at `iRow` (clamped to the list). A widget that already is a cell
    /// leaves its old row, which stays behind empty.
    void insertCell(int iRow, QWidget *pCell, QSize size);
    /// Appends each widget as addCell does, with no signal until the single countChanged at the end.
    void addCells(const QVector<QWidget *> &cells, QSize size);
    void addCells(const QList<QWidget *> &cells, QSize size);

    /// Removes the cell's row. With `bDelete` the widget is deleted later; without it the caller gets it back
    /// alive and without parent.
    void removeCell(QWidget *pCell, bool bDelete);
    /// With `bDelete` removes the row and deletes its widget later; without it takes the widget off the row,
    /// which stays empty, and hands it back without parent. Rows outside the list are ignored.
    void removeCell(int iRow, bool bDelete);
    /// Removes every row and deletes their widgets later; does nothing while no cell is recorded.
    void clearCell();

    QWidget *currentCell() const;
    /// Makes the cell's row current; other widgets are ignored.
    void setCurrentCell(QWidget *pCell);
    /// The widget shown at a point of the viewport, or null.
    QWidget *cellAt(const QPoint &point) const;
    QWidget *cellAt(int iX, int iY) const;
    /// Sets the size hint of the cell's row (the size recorded at adding stays); other widgets are ignored.
    void setSizeHint(QWidget *pCell, QSize size);
    /// Sets the size hint of every cell's row.
    void setSizeHint(QSize size);
    QList<QWidget *> cellList() const;
    bool contains(QWidget *pCell) const;
    /// The first row showing the widget, or -1.
    int indexOfCell(QWidget *pCell) const;

Q_SIGNALS:
    void cellPressed(QWidget *cell);
    void cellClicked(QWidget *cell);
    void cellDoubleClicked(QWidget *cell);
    void cellActivated(QWidget *cell);
    void cellEntered(QWidget *cell);
    void cellChanged(QWidget *cell);
    void currentCellChanged(QWidget *current, QWidget *previous);
    /// The number of rows after a change made through this class.
    void countChanged(int counts);

private Q_SLOTS:
    void onItemPressed(QListWidgetItem *cell);
    void onItemClicked(QListWidgetItem *cell);
    void onItemDoubleClicked(QListWidgetItem *cell);
    void onItemActivated(QListWidgetItem *cell);
    void onItemEntered(QListWidgetItem *cell);
    void onItemChanged(QListWidgetItem *cell);
    void onCurrentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);

private:
    struct CellRecord
    {
        QWidget *pCell = nullptr;
        QListWidgetItem *pItem = nullptr;
        QSize size;
    };

    template <typename Container>
    void AddCells(const Container &cells, QSize size);
    void Record(QWidget *pCell, QListWidgetItem *pItem, QSize size);
    void DropRecord(QWidget *pCell);
    void DropRecordsOfRows(int iFirst, int iLast);
    void DropAllRecords();
    QWidget *DetachWidget(QListWidgetItem *pItem);
    QListWidgetItem *ItemOf(QWidget *pCell) const;

    QMap<QWidget *, CellRecord> m_mapCells;
    QHash<QListWidgetItem *, QWidget *> m_hashCellOfItem;
    QMetaObject::Connection m_connRowsRemoved;
    QMetaObject::Connection m_connReset;
};

} // namespace vorel
