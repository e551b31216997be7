#pragma once

#include <vorel/Export.h>
#include <vorel/Windows/ToolBox.h>

namespace vorel {

class CustomToolBoxPrivate;

/// An accordion: a column of header buttons, each followed by its page, where any number of pages may be open.
///
/// A click on a header opens or closes nothing by itself: the box reports it with SignalClickedItem, and the host
/// decides with SetExpandOrCollapseIndex(). A new item starts closed. The box takes its pages as children; a page
/// that its owner destroys takes its item with it, while RemoveItem() hides the page and hands it back alive.
/// Every header is named "zub_CustomToolBox_toolboxbutton" for style sheets and painted as a tool-box tab of the
/// current style, selected while its page is open.
///
/// An index is valid from 0 to GetItemCount() - 1; with any other, setters do nothing and getters return false,
/// null or empty. The items of the inherited QToolBox calls are not items of this box.
class HALVEX_EXPORT CustomToolBox : public ToolBox
{
    Q_OBJECT

public:
    explicit CustomToolBox(QWidget *parent = nullptr);
    ~CustomToolBox() override;

    int AddItem(QWidget *widget, const QString &text);
    int AddItem(QWidget *widget, const QIcon &icon, const QString &text);
    /// Returns the new item's index (the end for an index outside the items), or -1 for a null widget.
    int InsertItem(int index, QWidget *widget, const QString &text);
    int InsertItem(int index, QWidget *widget, const QIcon &icon, const QString &text);
    /// Takes the item out and deletes its header; the page is hidden, stays a child of the box and is the
    /// caller's again.
    void RemoveItem(int index);
    int GetItemCount() const;

    /// Opens or closes the item and emits SignalExpandOrCollapse, unless it already is in that state.
    void SetExpandOrCollapseIndex(int index, bool bExpand);
    /// The same for the item of the page; warns for a widget that is not a page of this box.
    void SetExpandOrCollapseWidget(QWidget *widget, bool bExpand);
    bool IsExpanded(int index) const;

    QWidget *GetWidget(int index) const;
    int IndexOf(QWidget *widget) const;

    /// The header and the page together.
    void SetItemEnabled(int index, bool bEnabled);
    bool IsItemEnabled(int index) const;
    /// Shows or hides the header; the page shows only when it is also open.
    void SetItemVisible(int index, bool visible);
    bool IsItemVisible(int index) const;
    /// Shows or hides the header alone.
    void SetItemTitleVisible(int index, bool bVisible);

    void SetItemText(int index, const QString &strText);
    QString GetItemText(int index) const;
    void SetItemIcon(int index, const QIcon &icon);
    QIcon GetItemIcon(int index) const;
    void SetItemToolTip(int index, const QString &strToolTip);
    QString GetItemToolTip(int index) const;

Q_SIGNALS:
    /// A header was clicked; comes before the two-argument form.
    void SignalClickedItem(int iIndex);
    /// A header was clicked; bExpanded is whether its page was open at the click.
    void SignalClickedItem(int iIndex, bool bExpanded);
    void SignalExpandOrCollapse(int iIndex, bool bExpanded);

protected:
    void changeEvent(QEvent *pEvent) override;

private Q_SLOTS:
    void OnButtonClicked();
    void OnWidgetDestroyed(QObject *pObject);

private:
    CustomToolBoxPrivate *d_func() { return m_pPrivate; }
    const CustomToolBoxPrivate *d_func() const { return m_pPrivate; }

    CustomToolBoxPrivate *m_pPrivate = nullptr;
};

} // namespace vorel
