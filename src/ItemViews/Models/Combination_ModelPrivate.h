#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QVector>

#include <memory>
#include <vector>

class QAbstractItemModel;
class QStandardItemModel;

namespace vorel {

class Combination_Model;

/// The state of a joining proxy and the handlers of its sub-models' and root model's signals.
///
/// Every source parent that the proxy has shown rows of has a record. A record does not list its rows: source
/// rows and proxy positions are the same numbers, except inside the one gap of source rows that the proxy does
/// not show yet (during an insertion) or any more (during a removal). Records of deeper parents hang below the
/// record of their own parent, ordered by source row and column, and are created on first need; leaves never
/// get one. The top-level record of each sub-model knows the proxy row of its first row.
class Combination_ModelPrivate : public QObject
{
public:
    struct MappingParam
    {
        virtual ~MappingParam() = default;

        /// The proxy position of a source row, or -1 when the row lies in the gap or past the end.
        int positionOf(int iSourceRow) const;
        /// The source row at a proxy position (not range-checked).
        int sourceRowOf(int iPosition) const
        {
            return iPosition >= m_iGapFirst && m_iGapCount > 0 ? iPosition + m_iGapCount : iPosition;
        }
        void clearGap()
        {
            m_iGapFirst = -1;
            m_iGapCount = 0;
        }

        QAbstractItemModel *m_pModel = nullptr;
        /// The same object as m_pModel, kept for the time when the model is being destroyed.
        QObject *m_pObject = nullptr;
        MappingParam *m_pParent = nullptr; ///< null for a sub-model's top level
        int m_iSourceRow = -1;             ///< where the source parent stands below m_pParent's parent
        int m_iSourceColumn = -1;
        QModelIndex m_miSourceParent; ///< invalid for the top level
        int m_iRowCount = 0;          ///< rows the proxy shows
        int m_iColumnCount = 0;       ///< columns of the source parent
        int m_iRowOffset = 0;         ///< proxy row of the first row; 0 below the top level
        int m_iGapFirst = -1;
        int m_iGapCount = 0;
        quint64 m_uMade = 0; ///< when the record was made, counted in records
        std::vector<std::unique_ptr<MappingParam>> m_vecMappedChildren; ///< by source row, then column
    };
    using MappingList = std::vector<std::unique_ptr<MappingParam>>;

    explicit Combination_ModelPrivate(Combination_Model *pModel);
    ~Combination_ModelPrivate() override;

    // The root model and the shape of the proxy's top level.
    QAbstractItemModel *GetRootModel();
    void ConnectRoot(QAbstractItemModel *pRoot);
    bool HasTopRow()
    {
        GetRootModel();
        return m_bTopRow;
    }
    QModelIndex TopParent() const; ///< the proxy parent of the joined rows

    // Records.
    static MappingParam *MappingOf(const QModelIndex &proxyIndex)
    {
        return static_cast<MappingParam *>(proxyIndex.internalPointer());
    }
    int IndexOfModel(const QObject *pModel) const;
    MappingParam *TopMapping(const QObject *pModel) const;
    MappingParam *FindMapping(const QModelIndex &sourceParent, const QAbstractItemModel *pModel, bool bCreate);
    MappingParam *ChildMapping(MappingParam *pParent, int iProxyRow, int iColumn, bool bCreate);
    MappingParam *ModelOfJoinedRow(int iRow) const;
    int GetBeginRow(int iPosition) const;
    void UpdateTopOffsets();
    bool IsShown(const MappingParam *pMapping) const;
    void ShiftChildren(MappingParam *pMapping, int iFromRow, int iDelta);
    MappingList TakeChildren(MappingParam *pMapping, int iFirstRow, int iLastRow);

    // Mapping between proxy and source indexes.
    QModelIndex SourceIndex(const MappingParam *pMapping, int iProxyRow, int iColumn) const;
    QModelIndex ProxyToSource(const QModelIndex &proxyIndex, bool bTopRowIsRoot);
    QModelIndex SourceToProxy(const QModelIndex &sourceIndex);
    QModelIndex ProxyParentOf(const MappingParam *pMapping) const;

    // Attaching and detaching sub-models.
    bool InsertModel(int iPosition, QAbstractItemModel *pModel);
    void RemoveModelAt(int iPosition);
    void OnClearMapping();

    // Handlers of the sub-models' signals.
    void OnSourceDataChanged(QAbstractItemModel *pModel, const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void OnSourceAboutToBeReset(QAbstractItemModel *pModel);
    void OnSourceReset(QAbstractItemModel *pModel);
    void OnSourceModelDestroyed(QObject *pObject);
    void OnSourceLayoutAboutToBeChanged(QAbstractItemModel *pModel);
    void OnSourceLayoutChanged(QAbstractItemModel *pModel);
    void OnSourceRowsAboutToBeInserted(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart, int iEnd);
    void OnSourceRowsInserted(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart, int iEnd);
    void OnSourceRowsAboutToBeRemoved(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart, int iEnd);
    void OnSourceRowsRemoved(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart, int iEnd);
    void OnSourceColumnsAboutToBeInserted(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart, int iEnd);
    void OnSourceColumnsInserted(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart, int iEnd);
    void OnSourceColumnsAboutToBeRemoved(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart, int iEnd);
    void OnSourceColumnsRemoved(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart, int iEnd);

    // Handlers of the root model's signals.
    void OnRootDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void OnRootHeaderDataChanged(Qt::Orientation enumOrientation, int iStart, int iEnd);
    void OnRootRowsAboutToBeInserted(const QModelIndex &parent, int iStart, int iEnd);
    void OnRootRowsInserted(const QModelIndex &parent, int iStart, int iEnd);
    void OnRootRowsAboutToBeRemoved(const QModelIndex &parent, int iStart, int iEnd);
    void OnRootRowsRemoved(const QModelIndex &parent, int iStart, int iEnd);
    void OnRootAboutToBeReset();
    void OnRootReset();
    void OnRootModelDestroyed(QObject *pObject);

    Combination_Model *q = nullptr;
    QVector<QAbstractItemModel *> m_vecModels;
    MappingList m_vecTopMappings; ///< one per sub-model, in list order
    int m_iJoinedRows = 0;
    QAbstractItemModel *m_pRemovingModel = nullptr;
    QAbstractItemModel *m_pRootModel = nullptr;
    bool m_bRootDestroyed = false;
    QStandardItemModel *m_pFallbackRoot = nullptr;
    QObject *m_pRootObject = nullptr; ///< the connected root, for the time when it is being destroyed

private:
    void connectModel(QAbstractItemModel *pModel);
    /// The sub-model is joined and may be asked: signals are bound to their model, as QObject::sender()
    /// takes time that grows with the number of sub-models.
    bool isJoined(const QAbstractItemModel *pModel) const;

    // A layout change of the proxy spans the layout changes of its sub-models, nested ones included: a filter
    // over a sub-model changes its layout inside the sub-model's. The persistent indexes are saved through the
    // sub-models when the first begins; each sub-model's records are made again when its own change ends, and
    // the persistent indexes move when the last one ends.
    struct OpenRelayout
    {
        const QAbstractItemModel *pModel = nullptr;
        int iDepth = 0;
    };
    /// A persistent index of the proxy, saved through its sub-model while the sub-model changes its layout.
    struct SavedPlace
    {
        /// The source cell, or the row's first cell where the sub-model has no such column, with its ancestors
        /// from the top level down: a standard model that sets an item over another leaves the persistent
        /// indexes below the old one naming deleted items, and only a walk from the top tells.
        std::vector<QPersistentModelIndex> path;
        int iColumn = -1; ///< the proxy column to keep, or -1 to follow the source cell
    };
    QModelIndex sourceOf(const SavedPlace &place) const;
    void beginRelayout(QAbstractItemModel *pModel);
    void endRelayout(QAbstractItemModel *pModel);
    void saveRelayoutPlaces();
    void finishRelayout();
    /// A sub-model that leaves while its layout, its columns or its rows change never ends the change.
    void dropRelayoutOf(const QAbstractItemModel *pModel);
    bool isRelayouting() const { return !m_vecOpenRelayouts.empty(); }
    void beginColumnChange(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart, bool bCreate);
    void endColumnChange(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart);
    void columnsChanged(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart);
    void dropTopRows(MappingParam *pTop);
    void topRowChanged();
    void endRootReset();

    bool m_bTopRow = false; ///< the root model has rows, so the proxy shows one top row
    bool m_bRootResetting = false;
    std::vector<OpenRelayout> m_vecOpenRelayouts;
    QModelIndexList m_listRelayoutFrom;
    std::vector<SavedPlace> m_vecRelayoutPlaces;
    /// Records taken out of the tree while the layout changes: persistent indexes still name them.
    MappingList m_vecDetached;
    /// Column changes announced and not yet done, with whether each began a layout change.
    std::vector<std::pair<const QAbstractItemModel *, bool>> m_vecColumnChanges;

    // Between a sub-model's insertion and its rowsInserted, another model that hears first (a filter over it)
    // may make the proxy read it: records made then may count the new rows already, and are given up.
    struct PendingInsertion
    {
        const QAbstractItemModel *pModel = nullptr;
        QModelIndex parent;
        quint64 uMadeBefore = 0;
    };
    quint64 m_uRecordsMade = 0;
    std::vector<PendingInsertion> m_vecInsertions;
    quint64 takeInsertion(const QAbstractItemModel *pModel, const QModelIndex &parent);
    /// Gives up records that the tree no longer holds; persistent indexes that name them become invalid.
    void dropRecords(MappingList records);
};

} // namespace vorel
