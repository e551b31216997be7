#pragma once

#include <vorel/Export.h>
#include <vorel/ItemViews/ModelKeyMapping.h>

#include <QAbstractItemModel>
#include <QVector>

#include <memory>

namespace vorel {

class Combination_ModelPrivate;

/// Shows several item models (the sub-models) as one tree, without copying them.
///
/// The top-level rows of the sub-models follow each other in list order and each row keeps its subtree. A root
/// model may stand above them: while it has rows, the proxy's top level is a single row, the root model's first
/// row, and the joined rows are its children. The proxy has the root model's column count under every parent;
/// when no root model was set, an empty one of its own is made on first need (so set the root model, or the
/// column count, before a view or a sub-model sees the proxy).
///
/// The proxy owns none of its sub-models nor the root model: it follows their signals and drops a sub-model
/// when it is destroyed. Removing a top-level row of the root model drops every sub-model. data() applies the
/// redirections of its ModelKeyMapping base and paints cells whose text holds one of the keywords stored as
/// header data of section 0 under HighlightKeywordsRole; writes go to the sub-model unredirected.
class HALVEX_EXPORT Combination_Model : public QAbstractItemModel, public ModelKeyMapping
{
    Q_OBJECT

public:
    explicit Combination_Model(QObject *parent = nullptr);
    ~Combination_Model() override;

    /// Accepted only once, and only before the proxy made its own empty root model.
    void SetRootModel(QAbstractItemModel *pModel);
    QAbstractItemModel *GetRootModel() const;
    /// Sets the root model's column count through insertColumns or removeColumns.
    void SetColumnCount(int iCount);

    bool AddModel(QAbstractItemModel *pModel);
    /// Refused for null, for a model already joined, for a position outside 0 to GetModelCount() and while
    /// the proxy has no columns.
    bool InsertModel(int iPosition, QAbstractItemModel *pModel);
    bool RemoveModel(QAbstractItemModel *pModel);
    /// RemoveModel, then deletes the model.
    bool DeleteModel(QAbstractItemModel *pModel);
    void RemoveAllModels();
    void DeleteAllModels();

    QAbstractItemModel *GetModel(int i) const;
    int GetModelCount() const;
    void GetAllModels(QVector<QAbstractItemModel *> &vecModels) const;
    /// The sub-model behind a joined row or one of its descendants; null for the top row.
    QAbstractItemModel *GetModelByProxyIndex(const QModelIndex &index) const;
    /// The top row maps to the root model's cell.
    QModelIndex MapToSource(const QModelIndex &index) const;
    /// The invalid index maps to the top row while there is one.
    QModelIndex MapFromSource(const QModelIndex &sourceIndex) const;

    /// The column is not compared with columnCount(): redirections may read hidden columns.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// The top row writes the root model's cell (0, 0), whatever the column.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// Writes the root model's header and, when it accepts, every sub-model's.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    /// Rows come from the sub-models: both refuse.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    /// Change the root model's columns, whatever the parent.
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    /// A redirection of StandardItemFlagsRole names the column whose flags a cell reports. A cell in a column
    /// that its sub-model lacks is selectable and enabled.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    friend class Combination_ModelPrivate;
    std::unique_ptr<Combination_ModelPrivate> d;
};

} // namespace vorel
