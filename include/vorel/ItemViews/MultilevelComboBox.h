#pragma once

#include <vorel/ItemViews/LocationComboBox.h>

namespace vorel {

/// A combo box for picking any node of a tree, such as a camera below its site, building and floor. Its
/// drop-down shows the tree, 300 pixels high, with a keyword search box above it; the combo box itself shows one
/// item, the text of the chosen node. The chosen node is the tree's current index, reported as a model index.
///
/// The drop-down is a popup window owned by the combo box; a press outside it closes it.
class HALVEX_EXPORT MultilevelComboBox : public LocationComboBox
{
    Q_OBJECT

public:
    explicit MultilevelComboBox(QWidget *parent = nullptr);

    /// Shows the model in the tree and expands its first row; null is refused.
    void SetModel(QAbstractItemModel *pModel);
    /// The chosen node, or an invalid index.
    QModelIndex GetCurrentIndex() const;
    /// Chooses the node. An invalid index empties the combo box and leaves the tree's current node alone.
    void SetCurrentIndex(const QModelIndex &miIndex);

Q_SIGNALS:
    /// A node of the tree was pressed; after the current-change signals when it was not current yet.
    void SignalPressed(const QModelIndex &miIndex);
    void SignalCurrentIndexChanged(const QModelIndex &miIndex);
    /// Emitted before SignalCurrentIndexChanged whenever the tree's current node changes, by click, keyboard,
    /// search or code; an invalid current index means none.
    void SignalCurrentChanged(const QModelIndex &miCurrent, const QModelIndex &miPrevious);

protected Q_SLOTS:
    void OnPressed(const QModelIndex &miIndex);
    /// Keeps the shown text equal to the chosen node's; connect it to the model's dataChanged.
    void OnDataChanged(const QModelIndex &miTopLeft, const QModelIndex &miRightBottom);
    void OnCurrentSelChanged(const QModelIndex &miCurrent, const QModelIndex &miPrevious);
};

} // namespace vorel
