/*
 * Turns mouse drags over the cell grid into a selection, merges or splits the windows under it and
 * paints the result. A press starts the rubber band, moves stretch it, and the release resolves
 * both drag points to cells whose united rectangle becomes the selection. The drag points outlive
 * the release, because ExecOpeartion reads them again to find the cells to work on. A finished
 * operation clears the selection and resets the points.
 */
#include <vorel/SplitLayout/ConfigurableLayoutWidget.h>

#include "SplitLayout/GridCells.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include <algorithm>

namespace vorel {
namespace {

const QColor kBackground(49, 49, 49);
const QColor kOutline(35, 35, 35);
const QColor kSelection(213, 65, 65);

/// Drags end only inside this part of the widget, so that the last cells stay easy to reach.
QRect dragArea(const QRect &widgetRect)
{
    // For a widget of 676 x 450 pixels this leaves x from 10 to 655 and y from 10 to 429.
    return widgetRect.adjusted(10, 10, -20, -20);
}

} // namespace

void ConfigurableLayoutWidget::mousePressEvent(QMouseEvent *pEvent)
{
    QWidget::mousePressEvent(pEvent);
    if (hasMouseTracking())
        setMouseTracking(false);
    m_dragStart = pEvent->pos();
    // Start and end are the same until the first accepted move, so a plain click selects the one
    // cell under it.
    m_dragEnd = m_dragStart;
    m_pRubberBand->setGeometry(QRect(m_dragStart, QSize()));
    m_pRubberBand->show();
    m_bDragging = true;
}

void ConfigurableLayoutWidget::mouseMoveEvent(QMouseEvent *pEvent)
{
    QWidget::mouseMoveEvent(pEvent);
    // A move outside the drag area is ignored, which leaves the end at the last point inside it.
    if (!m_bDragging || !dragArea(rect()).contains(pEvent->pos()))
        return;
    m_dragEnd = pEvent->pos();
    m_pRubberBand->setGeometry(QRect(m_dragStart, m_dragEnd).normalized());
}

void ConfigurableLayoutWidget::mouseReleaseEvent(QMouseEvent *pEvent)
{
    QWidget::mouseReleaseEvent(pEvent);
    if (!m_bDragging)
        return;
    m_pRubberBand->hide();
    m_bDragging = false;
    if (!hasMouseTracking())
        setMouseTracking(true);

    const RectData a = OrgRectContainPoint(m_dragStart);
    const RectData b = OrgRectContainPoint(m_dragEnd);
    if (!a.rect.isValid() || !b.rect.isValid())
        return;
    const QRect united = a.rect.united(b.rect);
    if (united != m_selection) {
        m_selection = united;
        update();
    }
}

void ConfigurableLayoutWidget::ExecOpeartion(OpeartionType type)
{
    m_operation = type;
    ProcessDrawLogic();
}

void ConfigurableLayoutWidget::ProcessDrawLogic()
{
    const RectData a = OrgRectContainPoint(m_dragStart);
    const RectData b = OrgRectContainPoint(m_dragEnd);
    // A single cell has nothing to merge or split, so only a repaint follows.
    if (!a.rect.isValid() || !b.rect.isValid() || a == b) {
        update();
        return;
    }

    const QRect united = a.rect.united(b.rect);
    if (united.isValid()) {
        // Merged windows that the selection touches fall apart into their cells; what lies inside is merged.
        const detail::CellGrid grid{m_iCellWidth, m_iCellHeight};
        // A merged window is split as a whole, even where it reaches beyond the selection. If
        // columns 0 and 1 of a row are selected and a merged window covers columns 1 and 2, column
        // 2 ends up as a cell of its own. For UndoMerge this split is the whole operation.
        QVector<RectData> kept;
        QVector<RectData> cells;
        for (const RectData &window : qAsConst(m_windows)) {
            if (window.merged && window.rect.intersects(united))
                cells += grid.cellsOf(window);
            else
                kept.append(window);
        }
        m_windows = kept + cells;

        if (m_operation == Merge) {
            // The minimums start past the last row and column and the maximums at 0, so the first
            // window inside sets them. Both ends count: rows 1 to 2 give a row span of 2 - 1 + 1 =
            // 2.
            int iTop = m_iRows, iLeft = m_iColumns, iBottom = 0, iRight = 0;
            const auto inside = [&](const RectData &window) { return window.rect.intersects(united); };
            for (const RectData &window : qAsConst(m_windows)) {
                if (!inside(window))
                    continue;
                iTop = qMin(iTop, window.row);
                iLeft = qMin(iLeft, window.column);
                iBottom = qMax(iBottom, window.row);
                iRight = qMax(iRight, window.column);
            }
            m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(), inside), m_windows.end());
            m_windows.append(RectData{united, true, iTop, iLeft, iBottom - iTop + 1, iRight - iLeft + 1});
        }
        // The new window and the split cells were added at the end. SaveConfig numbers the
        // elements by their place in this list, so the order is restored here.
        std::stable_sort(m_windows.begin(), m_windows.end(), detail::RectDataLessByRowColumn);
        m_selection = QRect();
        update();
    }
    // Both points are now equal, so another operation without a new drag changes no window.
    resetDrag();
}

// Gives the single cell under the point even inside a merged window, so a drag can begin or end in
// part of one. Without a hit the result is a default RectData, which callers detect by its invalid
// rect.
RectData ConfigurableLayoutWidget::OrgRectContainPoint(const QPoint &point)
{
    const detail::CellGrid grid{m_iCellWidth, m_iCellHeight};
    for (const RectData &window : qAsConst(m_windows)) {
        if (!window.rect.contains(point))
            continue;
        if (!window.merged)
            return window;
        const auto cells = grid.cellsOf(window);
        for (const RectData &cell : cells) {
            if (cell.rect.contains(point))
                return cell;
        }
    }
    return RectData();
}

// Unmerged cells are passed over: a point on one gives an empty rectangle, just like a point
// outside the grid.
QRect ConfigurableLayoutWidget::ConfigedRectContainPoint(const QPoint &point)
{
    for (const RectData &window : qAsConst(m_windows)) {
        if (window.merged && window.rect.contains(point))
            return window.rect;
    }
    return QRect();
}

void ConfigurableLayoutWidget::paintEvent(QPaintEvent *pEvent)
{
    QWidget::paintEvent(pEvent);
    QPainter painter(this);
    painter.setBrush(kBackground);
    painter.drawRect(rect());
    painter.setBrush(Qt::NoBrush);

    const detail::CellGrid grid{m_iCellWidth, m_iCellHeight};
    const QPen cellPen(kOutline, 1, Qt::DashDotDotLine);
    const QPen windowPen(kOutline, 2, Qt::SolidLine);
    for (const RectData &window : qAsConst(m_windows)) {
        if (!window.rect.isValid())
            continue;
        // The dashed cell lines are drawn before the solid frame, so the frame stays on top where
        // they meet.
        if (window.merged) {
            painter.setPen(cellPen);
            const auto cells = grid.cellsOf(window);
            for (const RectData &cell : cells)
                painter.drawRect(cell.rect);
        }
        painter.setPen(windowPen);
        painter.drawRect(window.rect);
    }
    // During a drag the rubber band shows the new selection, so the old one is not painted.
    if (!m_bDragging) {
        painter.setPen(QPen(kSelection, 2, Qt::SolidLine));
        painter.drawRect(m_selection);
    }
}

} // namespace vorel
