#pragma once

#include <vorel/Export.h>

#include <QComboBox>
#include <QListView>
#include <QPointer>

namespace vorel {

class HeightItemDelegate;

/// A combo box whose drop-down shows one widget of the host's (a small tree, a calendar, a group of check
/// boxes) in place of a list of items.
///
/// The drop-down is a one-row list view whose only row holds the widget. Hosting a widget removes every item
/// that the combo box held, so its closed face shows no text. The hosted widget is always exactly as wide as
/// the combo box.
class HALVEX_EXPORT WidgetComboBox : public QComboBox
{
    Q_OBJECT

public:
    /// The drop-down list: one empty row, on which the hosted widget sits as the index widget. As a nested
    /// class it has no meta-object of its own: to Qt and to style sheets it is a QListView.
    class HALVEX_EXPORT WidgetView : public QListView
    {
    public:
        explicit WidgetView(QWidget *parent = nullptr);

        /// Empties the model and puts w on its one new row, of the given height. The view takes w over; it is
        /// deleted when that row goes (by the next widget, or by QComboBox::clear()). Passing the widget that
        /// the row already shows only changes the row height. A null widget is ignored.
        void setWidget(QWidget *w, int height);

    private:
        void setRowHeight(int iHeight);

        HeightItemDelegate *m_pDelegate = nullptr;
    };

    explicit WidgetComboBox(QWidget *parent = nullptr);

public Q_SLOTS:
    /// Hosts w in the drop-down and gives w and the drop-down the fixed height controlHeight. A null widget is
    /// ignored; hosting the same widget again only changes the heights.
    void setComboWidget(QWidget *w, int controlHeight = 28);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    WidgetView *m_pView = nullptr;
    /// The view owns it: it goes when its row goes.
    QPointer<QWidget> m_pWidget;
};

} // namespace vorel
