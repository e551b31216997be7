/*
 * Finds panes by position, by direction and by span, and lets two of them change places. A
 * position in m_panes is also the id of the layout element that the pane fills, so lookups go from
 * pane to position to element and back. A switch exchanges entries of m_panes and leaves
 * m_hostPanes alone, from which ResetSwitch restores the original order.
 */
#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include <vorel/SplitLayout/LayoutElementConfig.h>
#include <vorel/SplitLayout/LayoutElementMgr.h>

namespace vorel {
namespace {

/// The first element with that id, of any type; null without one.
const struLayoutElementData *elementWithId(LayoutElementConfig *pConfig, int iId)
{
    for (const struLayoutElementData &element : qAsConst(*pConfig->GetElementItems())) {
        if (element.id == iId)
            return &element;
    }
    return nullptr;
}

/// The first element whose edge meets the row iEdge and whose columns hold iColumn. `bAbove` looks for an
/// element that ends at the edge, otherwise for one that starts there. The sums are 64-bit: spans come from
/// files unchecked.
const struLayoutElementData *elementAtEdge(LayoutElementConfig *pConfig, qint64 iEdge, int iColumn, bool bAbove)
{
    for (const struLayoutElementData &element : qAsConst(*pConfig->GetElementItems())) {
        // For the row edge 2 and column 1, an element at row 0 with row span 2 fits above: 0 + 2
        // meets the edge, provided its columns, say 0 to 1, hold the column.
        const qint64 iRow = bAbove ? qint64(element.row) + element.rowSpan : element.row;
        if (iRow == iEdge && element.column <= iColumn && iColumn < qint64(element.column) + element.columnSpan)
            return &element;
    }
    return nullptr;
}

void readSpans(LayoutElementConfig *pConfig, int iId, int &iRowSpan, int &iColumnSpan)
{
    // -1 in both spans tells the caller that there is no such layout or element.
    iRowSpan = -1;
    iColumnSpan = -1;
    if (!pConfig)
        return;
    if (const struLayoutElementData *pElement = elementWithId(pConfig, iId)) {
        iRowSpan = pElement->rowSpan;
        iColumnSpan = pElement->columnSpan;
    }
}

} // namespace

bool WidgetLayoutMgr::SwitchDisplay(int iPosition, int iOther)
{
    if (m_panes.isEmpty() || !GetWidget(iPosition) || !GetWidget(iOther))
        return false;
    if (iPosition == iOther)
        return true;
    // Both keys exist here, as GetWidget found a pane at each, so operator[] inserts nothing.
    std::swap(m_panes[iPosition], m_panes[iOther]);
    return ReLayout(m_type);
}

bool WidgetLayoutMgr::SwitchDisplay(QWidget *pPane, QWidget *pOther)
{
    return SwitchDisplay(IndexOf(pPane), IndexOf(pOther));
}

void WidgetLayoutMgr::ResetSwitch()
{
    m_panes.clear();
    for (int i = 0; i < m_hostPanes.size(); ++i)
        m_panes.insert(i, m_hostPanes.at(i));
    if (m_pConfigs->GetLayoutElementConfig(m_type))
        ReLayout(m_type);
}

QWidget *WidgetLayoutMgr::GetWidget(int iPosition) const
{
    // value() yields null for a position not in the map and adds no entry.
    return m_panes.value(iPosition);
}

// Null and a pane that is not held give 0, just as the pane at position 0 does. A pane held twice
// gives its lowest position.
int WidgetLayoutMgr::IndexOf(QWidget *pPane) const
{
    if (!pPane)
        return 0;
    for (auto it = m_panes.cbegin(); it != m_panes.cend(); ++it) {
        if (it.value() == pPane)
            return it.key();
    }
    return 0;
}

void WidgetLayoutMgr::GetAllWidgets(QList<QWidget *> &panes)
{
    panes.clear();
    for (const QPointer<QWidget> &pPane : qAsConst(m_panes)) {
        if (pPane)
            panes.append(pPane);
    }
}

void WidgetLayoutMgr::GetLayoutWidgets(QList<QWidget *> &panes)
{
    panes.clear();
    const LayoutElementConfig *pConfig = m_pConfigs->GetLayoutElementConfig(m_type);
    if (!pConfig) {
        qWarning("CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL");
        return;
    }
    // Host order, unaffected by switches, unlike GetAllWidgets. With 4 panes a layout of 9 windows
    // yields 4.
    const int iCount = qBound(0, pConfig->GetLayoutWndCount(), m_hostPanes.size());
    for (int i = 0; i < iCount; ++i) {
        if (QWidget *pPane = m_hostPanes.at(i))
            panes.append(pPane);
    }
}

QWidget *WidgetLayoutMgr::GetWidget(QWidget *pPane, Direction direction) const
{
    LayoutElementConfig *pConfig = m_pConfigs->GetLayoutElementConfig(m_type);
    if (!pConfig || !pPane)
        return nullptr;

    // The positions that hold the pane, found once; usually there is one.
    QVector<int> positions;
    for (auto it = m_panes.cbegin(); it != m_panes.cend(); ++it) {
        if (it.value() == pPane)
            positions.append(it.key());
    }
    const struLayoutElementData *pElement = nullptr;
    for (const struLayoutElementData &element : qAsConst(*pConfig->GetElementItems())) {
        if (positions.contains(element.id)) {
            pElement = &element;
            break;
        }
    }
    if (!pElement || pElement->row == -1 || pElement->column == -1)
        return nullptr;

    const int k = pElement->id;
    const int iCount = pConfig->Size();
    const struLayoutElementData *pNeighbour = nullptr;
    switch (direction) {
    // Previous and next go round by id: in a layout of size 4, 0 steps back to 3 and 3 on to 0.
    case Previous:
        return GetWidget(k == 0 ? iCount - 1 : k - 1);
    case Next:
        return GetWidget(k == iCount - 1 ? 0 : k + 1);
    case Above:
        // The pane's left column alone decides which neighbour counts when several touch its edge.
        pNeighbour = elementAtEdge(pConfig, pElement->row, pElement->column, true);
        break;
    case Below:
        pNeighbour = elementAtEdge(pConfig, qint64(pElement->row) + pElement->rowSpan, pElement->column, false);
        break;
    }
    // At the rim of the grid the pane is its own neighbour; a neighbour without a pane gives null.
    return pNeighbour ? GetWidget(pNeighbour->id) : pPane;
}

void WidgetLayoutMgr::GetWidgetSpan(QWidget *pPane, int &iRowSpan, int &iColumnSpan)
{
    readSpans(m_pConfigs->GetLayoutElementConfig(m_type), IndexOf(pPane), iRowSpan, iColumnSpan);
}

void WidgetLayoutMgr::GetWidgetSpanByIndex(SplitType type, int iId, int &iRowSpan, int &iColumnSpan)
{
    readSpans(m_pConfigs->GetLayoutElementConfig(type), iId, iRowSpan, iColumnSpan);
}

} // namespace vorel
