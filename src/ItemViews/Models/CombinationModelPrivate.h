#pragma once

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QObject>
#include <QVector>

class QStandardItem;
class QStandardItemModel;

namespace vorel {

class CombinationModel;

/// The sources of a copying combination model and the windows in which the copy and a source differ.
class CombinationModelPrivate : public QObject
{
public:
    /// Rows first..last under parent (in the terms of the model that owns the parent) that one side holds and
    /// the other does not yet or no longer. Cleared, first is -1 and the record covers nothing.
    struct PendingRange
    {
        const QAbstractItemModel *pModel = nullptr;
        QModelIndex parent;
        int first = -1;
        int last = -1;
        bool active = false;

        bool isValid() const { return first >= 0; }
        int count() const { return last - first + 1; }
        /// True when the index, or one of its ancestors, lies in the range.
        bool covers(const QModelIndex &index) const;
        /// True while the range stands under `atParent` of `pOwner` at or before `iRow`, so that the row is
        /// numbered differently on the two sides.
        bool appliesTo(const QAbstractItemModel *pOwner, const QModelIndex &atParent, int iRow) const
        {
            return active && isValid() && pModel == pOwner && parent == atParent && iRow >= first;
        }
        void clear() { *this = PendingRange(); }
    };

    struct Source
    {
        QStandardItemModel *pModel = nullptr;
        QObject *pObject = nullptr; ///< the same object, for the time when it is being destroyed
        int iRows = 0;              ///< top-level rows copied
    };

    explicit CombinationModelPrivate(CombinationModel *pModel);

    int IndexOfSource(const QObject *pModel) const;
    int BeginRow(int iSource) const;
    void Connect(QStandardItemModel *pModel);
    void RemoveSourceAt(int iSource);
    void CopyAgain(int iSource);

    void OnSourceRowsInserted(const QModelIndex &miParent, int iFirst, int iLast);
    void OnSourceColumnsChanged(const QModelIndex &miParent);
    void OnSourceRowsAboutToBeRemoved(const QModelIndex &miParent, int iFirst, int iLast);
    void OnSourceDataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight);
    void OnSourceRemoveKeyRole(const QModelIndex &miSource, int iRole);
    void OnSourceReset();
    void OnSourceLayoutChanged(const QList<QPersistentModelIndex> &parents, QAbstractItemModel::LayoutChangeHint hint);
    void OnDestroyed(QObject *pObject);
    void OnRowsInsertedThis(const QModelIndex &miCur, int iFirst, int iLast);
    void OnRowsRemovedThis(const QModelIndex &miCur, int iFirst, int iLast);

    CombinationModel *q = nullptr;
    QVector<Source> m_vecSources;
    PendingRange m_sourceInserting;
    PendingRange m_sourceRemoving;
    PendingRange m_modelRemoving;
    /// The source whose last layout change replaced a cell: the data change that follows names the cell.
    const QAbstractItemModel *m_pReplacedIn = nullptr;

private:
    int senderSource() const;
    /// The copy of a source item, or null where it has none.
    QStandardItem *copyItem(const QModelIndex &sourceIndex) const;
    /// Replaces the copy of a source cell with a fresh copy of the cell and its subtree.
    void copyCellAgain(const QModelIndex &sourceIndex);
    /// Where the copies of rows under a source parent go, and the row offset there; false when the parent has
    /// no copy.
    bool copyParent(int iSource, const QModelIndex &sourceParent, QModelIndex &copy, int &iOffset) const;
};

} // namespace vorel
