#pragma once

#include <vorel/ItemViews/ComboBox.h>

#include <QModelIndex>
#include <QPointer>

class QAbstractItemModel;
class QAbstractItemView;

namespace vorel {

class FilterViewContainer;

/// An editable vorel::ComboBox whose drop-down is a whole tree: a vorel::FilterViewContainer holding a tree of
/// the location model, shown as a separate top-level window under the combo box.
///
/// With `bSyncItems` (the default) the location model is also the combo box's item model, and a click in the
/// tree makes the combo box item with the clicked row's number current, whatever the row's parent. The drop-down
/// closes on a pick, on Escape, Return or Enter in the combo box (which swallows those keys), on a press on the
/// arrow and on hidePopup(). It does not open for a model without rows.
///
/// The combo box owns its container, whether the container has a parent or not, and deletes it when another
/// one replaces it.
class HALVEX_EXPORT LocationComboBox : public ComboBox
{
    Q_OBJECT

public:
    explicit LocationComboBox(QWidget *parent = nullptr, bool bSyncItems = true);
    ~LocationComboBox() override;

    /// Installs the drop-down; the previous one is deleted. Null, or the container already installed, does
    /// nothing.
    void SetViewContainer(vorel::FilterViewContainer *pContainer);
    /// Shows the model in the tree (and, with `bSyncItems`, as the combo box's items) and empties the search box.
    void SetLocationModel(QAbstractItemModel *pModel);
    /// The tree's model, or null.
    QAbstractItemModel *LocationModel() const;
    QAbstractItemView *LocationView() const;
    /// Shows another view in the drop-down; the previous one is deleted.
    void SetLocationView(QAbstractItemView *pView);
    /// Size of the drop-down in pixels; -1 makes the width that of the combo box and the height fit the rows.
    void SetViewSize(int iWidth, int iHeight);

    void showPopup() override;
    /// Empties the search box and closes the drop-down. A row that a search made current stays current.
    void hidePopup() override;

private Q_SLOTS:
    /// Makes current the first node of the tree whose text contains the combo box's text (compared with
    /// case), or none for an empty text or no hit. The host may connect it to the combo box's text changes.
    void OnLocationViewItem();
    /// Makes the combo box item with the index's row number current and closes the drop-down.
    void OnSetCurrentIndex(const QModelIndex &miIndex);

protected:
    bool event(QEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;

    /// Places the drop-down under the combo box (above it when there is more room there) and shows it.
    void ShowCompletionList();
    /// The first node below `miParent`, depth first in pre-order over column 0, whose display text contains
    /// `strText`, compared with case; invalid when none does or the model is null.
    QModelIndex ParseModel(QAbstractItemModel *pModel, const QModelIndex &miParent, const QString &strText);
    /// Whether the mouse pointer is over the combo box or over its drop-down, edges included.
    bool IsAtValidRect();

private:
    bool m_bSyncItems = true;
    QPointer<FilterViewContainer> m_pViewContainer;
    int m_iViewWidth = -1;
    int m_iViewHeight = -1;
};

} // namespace vorel
