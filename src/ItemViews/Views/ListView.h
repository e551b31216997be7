#pragma once

#include <QListView>

namespace vorel {

/// The list shown in the popups of the library's combo boxes: a QListView with the library's scroll bars.
///
/// It is created without a parent whatever it is given: the combo box that installs it as its view owns it.
class ListView : public QListView
{
    Q_OBJECT

public:
    explicit ListView(QWidget *parent = nullptr);

    /// Emits SignalModelChanged after every call, also with the model it already shows.
    void setModel(QAbstractItemModel *pModel) override;

Q_SIGNALS:
    void SignalModelChanged();
};

} // namespace vorel
