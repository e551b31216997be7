/*
 * Gives an editable combo box a drop-down that holds an item view, such as a tree, inside a
 * FilterViewContainer. SetLocationModel feeds the view, ShowCompletionList sizes and shows the
 * container in place of Qt's own popup, and hidePopup clears its search text and hides it. With
 * m_bSyncItems the combo box shares the view's model and a click in the view selects the row of
 * the same number; without it the choice has to be handled elsewhere, as a derived class can do.
 */
#include <vorel/ItemViews/FilterViewContainer.h>
#include <vorel/ItemViews/LocationComboBox.h>
#include <vorel/ItemViews/LocationViewWidget.h>

#include "ItemViews/Combos/ComboBoxTreeView.h"
#include "ItemViews/Combos/PopupPlacement.h"
#include "ItemViews/Core/ColumnWalk.h"

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace vorel {

ComboBoxTreeView::ComboBoxTreeView(QWidget *parent)
    : TreeView(parent)
{
    ShowGridLine(false);
    setRootIsDecorated(false);
    header()->hide();
}

LocationComboBox::LocationComboBox(QWidget *parent, bool bSyncItems)
    : ComboBox(parent)
    , m_bSyncItems(bSyncItems)
{
    setEditable(true);
    // This container has no parent, so the destructor has to delete it. SetViewContainer reads
    // m_bSyncItems, which is set by then.
    SetViewContainer(new FilterViewContainer(new ComboBoxTreeView, false, nullptr, Qt::ToolTip));
}

LocationComboBox::~LocationComboBox()
{
    delete m_pViewContainer;
}

void LocationComboBox::SetViewContainer(FilterViewContainer *pContainer)
{
    // The container is owned from here on. Passing the current one again is ignored, because the
    // old container is deleted below.
    if (!pContainer || pContainer == m_pViewContainer)
        return;
    if (m_pViewContainer) {
        m_pViewContainer->removeEventFilter(this);
        disconnect(m_pViewContainer, &FilterViewContainer::SignalClicked, this, &LocationComboBox::OnSetCurrentIndex);
        delete m_pViewContainer;
    }
    m_pViewContainer = pContainer;
    pContainer->hide();
    if (m_bSyncItems)
        connect(pContainer, &FilterViewContainer::SignalClicked, this, &LocationComboBox::OnSetCurrentIndex);
}

void LocationComboBox::SetLocationModel(QAbstractItemModel *pModel)
{
    // A null model empties the view but leaves the combo box's own items.
    if (m_bSyncItems && pModel)
        setModel(pModel);
    if (!m_pViewContainer)
        return;
    // Done while the view still has its old model, so that a filter change this sets off reaches
    // the keywords stored there.
    m_pViewContainer->ClearFilterText();
    if (QAbstractItemView *pView = LocationView())
        pView->setModel(pModel);
}

QAbstractItemModel *LocationComboBox::LocationModel() const
{
    const QAbstractItemView *pView = LocationView();
    return pView ? pView->model() : nullptr;
}

QAbstractItemView *LocationComboBox::LocationView() const
{
    return m_pViewContainer ? m_pViewContainer->View() : nullptr;
}

void LocationComboBox::SetLocationView(QAbstractItemView *pView)
{
    if (m_pViewContainer)
        m_pViewContainer->SetView(pView);
}

void LocationComboBox::SetViewSize(int iWidth, int iHeight)
{
    // -1 in either means automatic: SetViewSize(-1, 300) gives the combo box's width and a height
    // of 300.
    m_iViewWidth = iWidth;
    m_iViewHeight = iHeight;
}

void LocationComboBox::showPopup()
{
    ShowCompletionList();
}

void LocationComboBox::hidePopup()
{
    if (!m_pViewContainer)
        return;
    // Empties the search without moving the view's current row, which may be the user's choice.
    if (auto *pSearch = m_pViewContainer->findChild<LocationViewWidget *>())
        pSearch->ClearKeepingCurrent();
    if (m_pViewContainer)
        m_pViewContainer->hide();
}

void LocationComboBox::ShowCompletionList()
{
    QAbstractItemView *pView = LocationView();
    const QAbstractItemModel *pModel = pView ? pView->model() : nullptr;
    if (!pModel || pModel->rowCount() == 0)
        return;
    detail::PopupRequest request;
    request.rectScreen = detail::availableScreenOf(*this);
    request.iAnchorHeight = height();
    request.ptAnchor = mapToGlobal(QPoint(0, height() - 2));
    request.iWidth = m_iViewWidth == -1 ? width() : m_iViewWidth;
    // The automatic height counts top-level rows alone, up to maxVisibleItems.
    request.iHeight = m_iViewHeight != -1
                          ? m_iViewHeight
                          : detail::listPopupHeight(*pView, std::min(maxVisibleItems(), pModel->rowCount()));
    request.iMinimumHeight = pView->minimumHeight();
    const QRect geometry = detail::placePopup(request);

    pView->setFixedWidth(geometry.width());
    m_pViewContainer->setGeometry(geometry);
    // Lays out the search box and the view now, not on a later pass of the event loop.
    if (QLayout *pLayout = m_pViewContainer->layout())
        pLayout->activate();
    if (m_pViewContainer->isHidden())
        m_pViewContainer->show();
    m_pViewContainer->update();
}

QModelIndex LocationComboBox::ParseModel(QAbstractItemModel *pModel, const QModelIndex &miParent,
                                         const QString &strText)
{
    if (!pModel)
        return {};
    QModelIndex found;
    // The callback returns true to go on and false to stop, so the first match in pre-order wins:
    // "b" finds "abc" before a later "b".
    detail::walkPreOrder(*pModel, miParent, [&](const QModelIndex &index) {
        if (!index.data(Qt::DisplayRole).toString().contains(strText, Qt::CaseSensitive))
            return true;
        found = index;
        return false;
    });
    return found;
}

bool LocationComboBox::IsAtValidRect()
{
    const QPoint ptCursor = QCursor::pos();
    if (QRect(mapToGlobal(QPoint(0, 0)), size()).contains(ptCursor))
        return true;
    return m_pViewContainer && m_pViewContainer->frameGeometry().contains(ptCursor);
}

void LocationComboBox::OnLocationViewItem()
{
    QAbstractItemView *pView = LocationView();
    if (!pView)
        return;
    const QString strText = currentText();
    // Every string contains the empty text, so ParseModel would return the first row for it; the
    // current index is cleared instead.
    pView->setCurrentIndex(strText.isEmpty() ? QModelIndex() : ParseModel(pView->model(), {}, strText));
}

void LocationComboBox::OnSetCurrentIndex(const QModelIndex &miIndex)
{
    // Slots on the index change may delete the combo box.
    const QPointer<LocationComboBox> guard(this);
    // By row number alone, also for a child row: hosts rely on it with flat lists.
    setCurrentIndex(miIndex.row());
    if (guard && m_pViewContainer)
        m_pViewContainer->hide();
}

bool LocationComboBox::event(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(pEvent)->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_pViewContainer)
                m_pViewContainer->hide();
            // These keys count as handled even with the container hidden, so the base class does
            // not get them.
            return true;
        default:
            break;
        }
    }
    return ComboBox::event(pEvent);
}

void LocationComboBox::mousePressEvent(QMouseEvent *pEvent)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl control =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pEvent->pos(), this);
    // The base class could open the drop-down again on this press, so it is not called.
    if (m_pViewContainer && m_pViewContainer->isVisible() && control == QStyle::SC_ComboBoxArrow) {
        m_pViewContainer->hide();
        return;
    }
    ComboBox::mousePressEvent(pEvent);
}

} // namespace vorel
