#pragma once

#include <vorel/Export.h>
#include <vorel/ItemViews/StandardItemModel.h>

#include <QPersistentModelIndex>
#include <QVector>

#include <memory>

namespace vorel {

class CombinationModelPrivate;

/// Shows the rows of several standard item models (the sources) one after another, as copies of their items.
///
/// The copies stand under the root index: the first source's top-level rows first, each with copies of its
/// whole subtree, then the next source's. The model follows its sources: inserted rows, rows about to be
/// removed, changed cells (with their flags), cells set over others (copied again with their subtrees), roles
/// removed from a StandardItemModel source, a reset, column changes and sorts (the subtree of the parent is
/// copied again, the source's whole block for its top level) and the destruction of a source. The host may add
/// rows of its own below the sources' rows.
///
/// A copy is independent of its source: editing it changes only the copy until the source cell changes again;
/// write through SetSourceData to reach the source. sort() does nothing. The model does not own its sources.
///
/// The constructor and the mapping functions are protected: hosts derive their own model from this class.
class HALVEX_EXPORT CombinationModel : public StandardItemModel
{
    Q_OBJECT

public:
    ~CombinationModel() override;

    bool AddModel(QStandardItemModel *pModel);
    /// Refused for null, for a source already added, for a position past the number of sources, and for the
    /// first source while the root index has children.
    bool InsertModel(unsigned int uPosition, QStandardItemModel *pModel);

    /// Where the copies go; set it before the first source is added, as nothing is moved.
    void SetRootIndex(const QModelIndex &index);
    QModelIndex RootIndex() const;

    /// Writes the source cell behind a copy, through nested combination models down to the real source; on a
    /// row of the host's own it writes the copy.
    bool SetSourceData(const QModelIndex &index, const QVariant &value, int role);

Q_SIGNALS:
    void SignalModelAboutToBeInserted(QStandardItemModel *pModel);
    void SignalModelInserted(QStandardItemModel *pModel);

protected:
    explicit CombinationModel(QObject *parent = nullptr);

    QModelIndex MapFromSource(const QModelIndex &sourceIndex) const;
    /// The invalid index for the root and for rows of the host's own.
    QModelIndex MapToSource(const QModelIndex &index) const;
    QStandardItemModel *GetSourceModel(const QModelIndex &index) const;
    QStandardItemModel *GetModel(const QModelIndex &index) const;
    QStandardItemModel *GetModel(int i) const;
    void GetAllModels(QVector<QStandardItemModel *> &vecModels) const;
    /// Removes the source and its copies, as when it is destroyed.
    bool RemoveModel(QStandardItemModel *pModel);
    void RemoveAllModels();

    /// Does nothing: the copies keep the order of their sources.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    friend class CombinationModelPrivate;

    int GetModelBeginRow(const QAbstractItemModel *pModel) const;
    bool IsExitSourceModel(const QAbstractItemModel *pModel) const;

    QPersistentModelIndex m_miRootIndex;
    std::unique_ptr<CombinationModelPrivate> d;
};

} // namespace vorel
