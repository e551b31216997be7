#pragma once

#include <vorel/Export.h>
#include <vorel/ItemViews/ModelKeyMapping.h>

#include <QStandardItemModel>

namespace vorel {

/// A standard item model that answers data() through its redirection table and highlights search keywords.
///
/// data(index, role) reads the (column, role) that the table maps the request to, in the same row; writes are
/// never redirected. While horizontal header section 0 holds keywords under HighlightKeywordsRole, a cell whose
/// display text contains one of them, ignoring case, answers QColor(220, 82, 82) for Qt::ForegroundRole, over
/// any colour of its own. Every item the model creates by itself is a StandardItem.
class HALVEX_EXPORT StandardItemModel : public QStandardItemModel, public ModelKeyMapping
{
    Q_OBJECT

public:
    explicit StandardItemModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// Emits SignalRemoveKeyRole for every write of an invalid value, also when the write itself fails.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

Q_SIGNALS:
    /// A role of the cell was set to an invalid value. dataChanged alone does not say which role went.
    void SignalRemoveKeyRole(const QModelIndex &miIndex, int iRole);

public Q_SLOTS:
    /// Removes every top-level row with its children; columns and header data stay.
    void OnRemoveAllRows();
};

} // namespace vorel
