/*
 * Sets up a tree view as a flat table with a TableDelegate, lets a left press start editing, and
 * continues the alternating row colours below the last row.
 */
#include <vorel/ItemViews/TableDelegate.h>
#include <vorel/ItemViews/TableView.h>

#include <QMouseEvent>
#include <QPainter>

namespace vorel {

TableView::TableView(QWidget *parent)
    : AbstractItemView(parent)
{
    // Setting a delegate does not delete the former one, so it is remembered here and deleted once
    // the view has let go of it.
    QAbstractItemDelegate *pBaseDelegate = itemDelegate();
    setItemDelegate(new TableDelegate(this));
    delete pBaseDelegate;
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    ShowGridLine(false);
}

void TableView::setAlternativeParams(int iHeight, const QColor &colorFirst, const QColor &colorSecond)
{
    m_iAlternativeHeight = iHeight;
    m_colorFirst = colorFirst;
    m_colorSecond = colorSecond;
    viewport()->repaint();
}

bool TableView::edit(const QModelIndex &index, QAbstractItemView::EditTrigger trigger, QEvent *pEvent)
{
    const bool bLeftPress = pEvent && pEvent->type() == QEvent::MouseButtonPress
                            && static_cast<QMouseEvent *>(pEvent)->button() == Qt::LeftButton;
    // The view passes a plain press on with NoEditTriggers. Turning it into DoubleClicked opens
    // the editor at the first press, provided the view's edit triggers include DoubleClicked.
    if (bLeftPress && trigger == QAbstractItemView::NoEditTriggers
        && (index.data(ItemFlagsRole).toInt() & Qt::ItemIsEditable))
        trigger = QAbstractItemView::DoubleClicked;
    return AbstractItemView::edit(index, trigger, pEvent);
}

void TableView::paintEvent(QPaintEvent *pEvent)
{
    AbstractItemView::paintEvent(pEvent);
    // The height must be positive, or the loop below would never advance.
    if (!alternatingRowColors() || m_iAlternativeHeight <= 0)
        return;

    QWidget *pViewport = viewport();
    const QMargins margins = pViewport->contentsMargins();
    // 64 bits wide, because rows times height can exceed an int.
    const qint64 iRows = model() ? model()->rowCount() : 0;
    const int iWidth = pViewport->width() - margins.left() - margins.right();
    QPainter painter(pViewport);
    // Qt alternates on odd rows, so the first colour continues the odd ones.
    qint64 iRow = iRows;
    // Three rows of height 20 start the fill at 60 with row 3 in the first colour.
    for (qint64 y = margins.top() + iRows * m_iAlternativeHeight; y < pViewport->height();
         y += m_iAlternativeHeight, ++iRow) {
        painter.fillRect(QRect(margins.left(), int(y), iWidth, m_iAlternativeHeight),
                         iRow % 2 ? m_colorFirst : m_colorSecond);
    }
}

} // namespace vorel
