/*
 * A combo box whose drop-down shows one widget of the caller's instead of a list. The view's model
 * is reduced to a single row, the widget is laid over it, and a delegate gives the row its height.
 * The widget's width follows the combo box.
 */
#include <vorel/Controls/HeightItemDelegate.h>
#include <vorel/Controls/WidgetComboBox.h>

#include <QResizeEvent>

namespace vorel {

HeightItemDelegate::HeightItemDelegate(int iHeight, QObject *parent)
    : QAbstractItemDelegate(parent)
    , m_iHeight(iHeight)
{}

// Draws nothing, because the widget laid over the row covers it.
void HeightItemDelegate::paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const {}

QSize HeightItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {1, m_iHeight};
}

WidgetComboBox::WidgetView::WidgetView(QWidget *parent)
    : QListView(parent)
{}

void WidgetComboBox::WidgetView::setWidget(QWidget *w, int height)
{
    QAbstractItemModel *pModel = model();
    if (!w || !pModel)
        return;
    // For the same widget only the height changes: removing its row would make the view delete it.
    if (indexWidget(pModel->index(0, 0)) == w) {
        setRowHeight(height);
        return;
    }
    // A model that refuses a removal would keep this loop running for ever.
    while (pModel->rowCount() > 0 && pModel->removeRow(0)) {
    }
    pModel->insertRow(0);
    setRowHeight(height);
    // The view takes ownership of the widget here and deletes it with its row.
    setIndexWidget(pModel->index(0, 0), w);
}

void WidgetComboBox::WidgetView::setRowHeight(int iHeight)
{
    HeightItemDelegate *pOld = m_pDelegate;
    // A delegate's height is fixed at construction, so a new one is made. It is installed before
    // the old one is deleted, which leaves the row no dangling delegate.
    m_pDelegate = new HeightItemDelegate(iHeight, this);
    setItemDelegateForRow(0, m_pDelegate);
    delete pOld;
}

WidgetComboBox::WidgetComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_pView(new WidgetView(this))
{
    setView(m_pView);
}

void WidgetComboBox::setComboWidget(QWidget *w, int controlHeight)
{
    // A null widget leaves the present one in place.
    if (!w)
        return;
    m_pView->setWidget(w, controlHeight);
    w->setFixedHeight(controlHeight);
    m_pView->setFixedHeight(controlHeight);
    w->setFixedWidth(width());
    m_pWidget = w;
}

void WidgetComboBox::resizeEvent(QResizeEvent *pEvent)
{
    if (m_pWidget)
        m_pWidget->setFixedWidth(pEvent->size().width());
    QComboBox::resizeEvent(pEvent);
}

} // namespace vorel
