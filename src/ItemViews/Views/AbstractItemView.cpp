/*
 * A tree view base that passes mouse and hover input on to the cell's delegate, lets the delegate
 * decorate finished rows, and keeps one chosen column fitted to its contents. Viewport events go
 * through Qt's own handling first and then to the delegate's slots by name; the role a mouse slot
 * returns decides whether a second click signal follows. Scrolling, expanding, resizing and model
 * changes lead to OnResizeColumnToContents, which only starts a timer, and timerEvent does the
 * fitting. Code run by a signal or by the base handling may delete the view, so guards are checked
 * before it is used again.
 */
#include <vorel/ItemViews/AbstractItemView.h>
#include <vorel/ItemViews/AbstractItemViewDelegate.h>
#include <vorel/ItemViews/HeaderView.h>
#include <vorel/ItemViews/StyleOptionViewItemV5.h>

#include "Controls/InstallScrollBars.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimerEvent>

namespace vorel {

namespace {

// Starting a running timer begins the wait anew, so a burst of changes costs one fit: triggers at
// 0, 20 and 40 ms lead to a single fit at about 90 ms.
constexpr int kAutoFitDelayMs = 50;

// Queued connections look the argument types up by the names that the signatures spell; the header view's
// signals carry the check state too. The role is registered by name only, so that a host may declare it.
[[maybe_unused]] const int g_iCheckStateType = qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
[[maybe_unused]] const int g_iRoleType = qRegisterMetaType<ItemDataRole>("vorel::ItemDataRole");

} // namespace

AbstractItemView::AbstractItemView(QWidget *parent)
    : QTreeView(parent)
{
    // Comes before the connection below, which is bound to the bar object in place at that moment;
    // a bar installed later would not be heard.
    detail::installScrollBars(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &AbstractItemView::OnResizeColumnToContents);
    connect(this, &QTreeView::expanded, this, &AbstractItemView::OnResizeColumnToContents);
    connect(this, &QTreeView::collapsed, this, &AbstractItemView::OnResizeColumnToContents);
    ensurePolished();

    auto *pHeader = new HeaderView(Qt::Horizontal, this);
    setHeader(pHeader);
    setAllColumnsShowFocus(true);
    pHeader->setSectionsClickable(true);
    pHeader->setSectionsMovable(false);
    connect(pHeader, &HeaderView::SignalCheckStateChanged, this, &AbstractItemView::SignalHeaderCheckStateChanged);

    // The view does not take ownership of a delegate, so the parent given here is what frees it.
    setItemDelegate(new AbstractItemViewDelegate(this));
    // Not every style turns hover events on, and the delegates need them for cursors and hover pixmaps.
    viewport()->setAttribute(Qt::WA_Hover);
}

AbstractItemView::~AbstractItemView()
{
    m_timerAutoFit.stop();
}

void AbstractItemView::ShowGridLine(bool bShow)
{
    // Only stored; drawRow hands it to the delegate at the next paint, and no repaint is asked for
    // here.
    m_bShowGridLine = bShow;
}

void AbstractItemView::SetGridLineColor(const QColor &color)
{
    m_colorGridLine = color;
}

QColor AbstractItemView::GetGridLineColor() const
{
    return m_colorGridLine;
}

void AbstractItemView::SetColumnResizeToContents(int iColumn)
{
    // -1 switches the fitting off. A timer still running then fires once without resizing
    // anything.
    m_iAutoFitColumn = iColumn;
    OnResizeColumnToContents();
}

void AbstractItemView::OnResizeColumnToContents()
{
    if (m_iAutoFitColumn != -1)
        m_timerAutoFit.start(kAutoFitDelayMs, this);
}

void AbstractItemView::timerEvent(QTimerEvent *pEvent)
{
    if (pEvent->timerId() == m_timerAutoFit.timerId()) {
        // Checked when the timer fires, since the model or the column may have changed during the
        // wait.
        if (model() && model()->rowCount() > 0 && m_iAutoFitColumn != -1)
            resizeColumnToContents(m_iAutoFitColumn);
        // The timer repeats by nature; stopping it makes each start good for one fit.
        m_timerAutoFit.stop();
    }
    QTreeView::timerEvent(pEvent);
}

void AbstractItemView::resizeEvent(QResizeEvent *pEvent)
{
    QAbstractItemView::resizeEvent(pEvent);
    OnResizeColumnToContents();
}

void AbstractItemView::dataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight)
{
    dataChanged(miTopLeft, miBottomRight, QVector<int>());
}

void AbstractItemView::dataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight,
                                   const QVector<int> & /*roles*/)
{
    // An empty role list means that any role may have changed, so the base class takes the whole
    // range as changed whatever the model reported.
    QTreeView::dataChanged(miTopLeft, miBottomRight, QVector<int>());
    OnResizeColumnToContents();
}

void AbstractItemView::rowsInserted(const QModelIndex &miParent, int iStart, int iEnd)
{
    QTreeView::rowsInserted(miParent, iStart, iEnd);
    OnResizeColumnToContents();
}

void AbstractItemView::rowsAboutToBeRemoved(const QModelIndex &miParent, int iStart, int iEnd)
{
    QTreeView::rowsAboutToBeRemoved(miParent, iStart, iEnd);
    // The rows are still in the model at this point. The fit runs later from the event loop, when
    // they are gone and no longer count towards the width.
    OnResizeColumnToContents();
}

void AbstractItemView::currentChanged(const QModelIndex &miCurrent, const QModelIndex &miPrevious)
{
    const QPointer<AbstractItemView> guard(this);
    // Listeners hear of the change before the base class reacts to it, and one of them may delete
    // the view.
    emit SignalCurrentChanged(miCurrent, miPrevious);
    if (guard)
        QTreeView::currentChanged(miCurrent, miPrevious);
}

QStyleOptionViewItem AbstractItemView::CellOption(const QModelIndex &index) const
{
    QStyleOptionViewItem option = viewOptions();
    // The view's general option knows no cell, so the delegate would get the wrong area without
    // this. An invalid index gives an empty rectangle.
    option.rect = visualRect(index);
    return option;
}

bool AbstractItemView::viewportEvent(QEvent *pEvent)
{
    const QPointer<AbstractItemView> guard(this);
    // Base handling comes first, so the selection and current cell are up to date when the
    // delegate sees the event. The result is kept in a local because the view may be gone
    // afterwards.
    const bool bResult = QTreeView::viewportEvent(pEvent);
    if (!guard)
        return bResult;
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        HandOverMouseEvent(static_cast<QMouseEvent *>(pEvent));
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        HandOverHoverEvent(static_cast<QHoverEvent *>(pEvent));
        break;
    default:
        break;
    }
    return bResult;
}

void AbstractItemView::HandOverMouseEvent(QMouseEvent *pEvent)
{
    // Invalid when the point is off the cells. Nothing below filters that, so the delegate's slot
    // and the listeners must expect it.
    const QModelIndex index = indexAt(pEvent->pos());
    ItemDataRole role = NoneRole;
    if (auto *pDelegate = qobject_cast<AbstractItemViewDelegate *>(itemDelegate(index))) {
        // The slot is looked up by these strings at run time, so a renamed slot or argument type
        // still compiles but is no longer called, and the role stays NoneRole. The direct
        // connection is needed for the return value.
        QMetaObject::invokeMethod(pDelegate, "OnMouseEvent", Qt::DirectConnection,
                                  Q_RETURN_ARG(vorel::ItemDataRole, role), Q_ARG(QMouseEvent *, pEvent),
                                  Q_ARG(QAbstractItemView *, this), Q_ARG(QStyleOptionViewItem, CellOption(index)),
                                  Q_ARG(QModelIndex, index));
    }
    // Stands after the delegate call: other buttons reach the delegate but raise no click signals.
    if (pEvent->button() != Qt::LeftButton)
        return;
    if (pEvent->type() == QEvent::MouseButtonRelease) {
        const QPointer<AbstractItemView> guard(this);
        // A slot of the first signal may insert or remove rows. The persistent index follows its
        // row or turns invalid, where the plain one would go stale.
        const QPersistentModelIndex clicked(index);
        emit SignalClicked(index);
        if (guard && role != NoneRole)
            emit SignalClicked(clicked, role);
    } else if (pEvent->type() == QEvent::MouseButtonDblClick) {
        emit SignalDoubleClicked(index);
    }
}

void AbstractItemView::HandOverHoverEvent(QHoverEvent *pEvent)
{
    const QModelIndex index = indexAt(pEvent->pos());
    if (auto *pDelegate = qobject_cast<AbstractItemViewDelegate *>(itemDelegate(index))) {
        QMetaObject::invokeMethod(pDelegate, "OnHoverEvent", Qt::DirectConnection, Q_ARG(QHoverEvent *, pEvent),
                                  Q_ARG(QAbstractItemView *, this), Q_ARG(QStyleOptionViewItem, CellOption(index)),
                                  Q_ARG(QModelIndex, index));
    }
}

void AbstractItemView::drawRow(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The row is painted first, so that the delegate's decoration lies on top of it.
    QTreeView::drawRow(pPainter, option, index);
    auto *pDelegate = qobject_cast<AbstractItemViewDelegate *>(itemDelegate(index));
    if (!pDelegate)
        return;
    StyleOptionViewItemV5 decoration(option);
    decoration.bShowGridLine = m_bShowGridLine;
    decoration.colorGridLine = m_colorGridLine;
    decoration.version = 5;
    pDelegate->PaintOther(pPainter, decoration, index);
}

} // namespace vorel
