#pragma once

#include <vorel/Export.h>

#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class QAbstractItemView;
class QBoxLayout;

namespace vorel {

/// A container, normally shown as a combo box's drop-down, that stacks a keyword search box
/// (vorel::LocationViewWidget) bound to the view above any item view, and relays the view's presses and
/// clicks.
///
/// The container owns the view once it is set; setting another view deletes the previous one. The search box
/// is made with the first view and kept.
class HALVEX_EXPORT FilterViewContainer : public QWidget
{
    Q_OBJECT

public:
    /// `bShowSearch` decides whether the search box is visible; a null view can be set later.
    FilterViewContainer(QAbstractItemView *pView, bool bShowSearch, QWidget *parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());

    /// Shows `pView` in place of the current view, which is deleted. Null, or the view already shown, does
    /// nothing.
    void SetView(QAbstractItemView *pView);
    QAbstractItemView *View();

    /// Empties the search box, which then clears the view's current index as for any empty search.
    void ClearFilterText();

Q_SIGNALS:
    void SignalPressed(const QModelIndex &miIndex);
    void SignalClicked(const QModelIndex &miIndex);

protected:
    /// When the container is a QComboBox's drop-down, a press closes it. A press on the combo box's arrow (or
    /// anywhere on a combo box that is not editable) is not replayed, so that it does not reopen the list.
    void mousePressEvent(QMouseEvent *pEvent) override;

private:
    QBoxLayout *m_pLayout = nullptr;
    QPointer<QAbstractItemView> m_pView;
    bool m_bShowSearch = false;
};

} // namespace vorel
