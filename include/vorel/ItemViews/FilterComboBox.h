#pragma once

#include <vorel/ItemViews/ComboBox.h>

#include <QModelIndex>

#include <memory>

class QListView;
class QSortFilterProxyModel;

namespace vorel {

/// An editable vorel::ComboBox that offers, while the user types, the items that match the text.
///
/// Each edit by the user (not a programmatic change) filters the items with the text read as a wildcard pattern
/// that may match anywhere in the item's text, ignoring case: `*` stands for any run of characters, `?` for one
/// character, `[...]` for a set. The matching items drop down in a completion list under the edit; picking one
/// (click, Return, Enter or Tab) makes it the current item and emits SignalActivated. Escape closes the list
/// and keeps the typed text. The filter follows every model set on the combo box.
///
/// The completion list is a top-level popup owned by the combo box; its look comes from the host's style
/// sheets.
class HALVEX_EXPORT FilterComboBox : public ComboBox
{
    Q_OBJECT

public:
    explicit FilterComboBox(QWidget *parent = nullptr);
    ~FilterComboBox() override;

Q_SIGNALS:
    /// An item was picked in the completion list; the index is that of the combo box's model.
    void SignalActivated(const QModelIndex &miIndex);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private Q_SLOTS:
    void OnShowFilterCompletion();
    void OnComplete(const QModelIndex &miIndex);
    void OnModelChanged();

private:
    /// Places and shows the completion list under `rect`, or under the combo box for a null rectangle.
    void ShowGeometry(const QRect &rect);
    bool HandlePopupKey(QKeyEvent *pEvent);

    std::unique_ptr<QListView> m_pPopup;
    QSortFilterProxyModel *m_pProxy = nullptr;
};

} // namespace vorel
