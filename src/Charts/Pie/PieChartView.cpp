/*
 * Shows chosen model cells as a pie with a legend, inside Qt's item view framework. reDrawChart()
 * stores the cells and their labels; slices() turns them into values and angles afresh on each
 * call, so painting, hit testing and selection all work from the model's current data.
 * updateGeometries() derives the pie size from the widget's height and sets the scroll ranges; the
 * bar values are the offsets that drawing the pie subtracts and hit testing adds. Angles are
 * degrees, counter-clockwise from three o'clock, everywhere but in the drawPie() call.
 */
#include <vorel/Charts/PieChartView.h>

#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/Windows/Menu.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRubberBand>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace vorel {

namespace {

// Slices this narrow get their texts outside, on a leader line.
constexpr double kNarrowSlice = 18;
// Pixels between the pie's right edge and the legend's colour boxes.
constexpr int kLegendGap = 100;
// Height of a legend row; the boxes are 20 high, which leaves 10 between them.
constexpr int kLegendRow = 30;

// Text that is no number reads as 0, and so does an invalid index, which is why slices() tests
// validity separately.
double valueOf(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toDouble();
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. From 1e15 up the
// exponent form appears.
QString valueText(double dValue)
{
    return QString::number(dValue, 'g', 15);
}

// Takes the slice's angle, not its value: 90 degrees give "25%", 1.8 degrees give "0.5%".
QString percentText(double dAngle)
{
    const double dPercent = dAngle * 100 / 360;
    // Two significant digits would write 99.5 and above as "1e+02".
    return (dPercent >= 99.5 ? QString("100") : QString::number(dPercent, 'g', 2)) + "%";
}

// The top (90) counts as right and the bottom (270) as left, so that each angle falls on exactly
// one side.
bool isRightHalf(double dMid)
{
    return dMid <= 90 || dMid > 270;
}

} // namespace

/// A legend row of the current values; only a positive value has a slice.
struct PieChartView::Slice
{
    QPersistentModelIndex index;
    double value = 0;
    // Start and angle both stay 0 for a zero value, which has a legend row but no slice.
    double start = 0;
    double angle = 0;
    QColor color;
    QString label;
};

PieChartView::PieChartView(QWidget *parent)
    : QAbstractItemView(parent)
{
    // The bars are never shown, yet their values still serve as the scroll offsets.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_iTotalSize = rect().height();
    // Clamped because a widget lower than two margins would otherwise give a negative size.
    m_iPieSize = std::max(0, m_iTotalSize - 2 * m_iMargin);
}

PieChartView::~PieChartView() = default;

// Replaces the charted cells. Labels are read from the headers here and kept, whereas values and
// colours are read again at every use; a changed header therefore shows only after another call.
// Without a model the chart becomes empty.
void PieChartView::reDrawChart(QList<QModelIndex> indexes, bool rowHeaders)
{
    m_listIndexes.clear();
    m_vecLabels.clear();
    if (model()) {
        for (const QModelIndex &index : indexes) {
            // The two lists grow together: slices() finds a cell's label by the cell's position.
            m_listIndexes.append(index);
            const QVariant header = rowHeaders ? model()->headerData(index.row(), Qt::Vertical, Qt::DisplayRole)
                                               : model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole);
            m_vecLabels.push_back(header.toString());
        }
    }
    viewport()->update();
}

// Works in two passes, since an angle needs the total of all values. Values 1, 0, 1, 2 give a
// total of 4, angles 90, 0, 90, 180 and, for the positive ones, starts 0, 90, 180. The order of
// the stored cells is kept.
std::vector<PieChartView::Slice> PieChartView::slices() const
{
    std::vector<Slice> listSlices;
    double dTotal = 0;
    for (int i = 0; i < m_listIndexes.size(); ++i) {
        const QModelIndex index = m_listIndexes.at(i);
        const double dValue = valueOf(index);
        // Written as a negated >= so that NaN is dropped along with negative values; a single NaN
        // would turn the total, and with it every angle, into NaN.
        if (!index.isValid() || !(dValue >= 0))
            continue;
        dTotal += dValue;
        listSlices.push_back({index, dValue, 0, 0, QColor(index.data(PageTagRole).toString()), m_vecLabels.at(i)});
    }
    double dStart = 0;
    for (Slice &slice : listSlices) {
        // Also guards the division: when all values are 0 the total is 0, and once a positive
        // value gets here the total is positive.
        if (slice.value <= 0)
            continue;
        slice.start = dStart;
        slice.angle = slice.value * 360 / dTotal;
        dStart += slice.angle;
    }
    return listSlices;
}

void PieChartView::setShowValueAndPercent(bool value, bool percent)
{
    m_bShowValue = value;
    m_bShowPercent = percent;
    viewport()->update();
}

// Gives the point of the circle halfway between two angles in degrees. The sine is subtracted
// because y grows downwards: a box of 200 by 200 at the origin with angles 0 to 180 yields (100,
// 0), the top. The radius comes from the width alone, so the box has to be square.
void PieChartView::getArcCenterXY(float x, float y, float w, float h, double startAngle, double endAngle, float &px,
                                  float &py) const
{
    const double dRadius = w * 0.5;
    const double dMid = qDegreesToRadians((startAngle + endAngle) * 0.5);
    px = float(x + dRadius + dRadius * std::cos(dMid));
    py = float(y + h * 0.5 - dRadius * std::sin(dMid));
}

void PieChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_listIndexes.isEmpty())
        return;
    painter.setPen(viewOptions().palette.color(QPalette::WindowText));

    const std::vector<Slice> listSlices = slices();
    painter.save();
    // Puts the origin at the corner of the pie's box, which paintSliceTexts() relies on for its
    // coordinates.
    painter.translate(m_iMargin - horizontalOffset(), m_iMargin - verticalOffset());
    // Drawn before a brush is set, so that an empty circle remains when no value is positive.
    painter.drawEllipse(0, 0, m_iPieSize, m_iPieSize);
    for (const Slice &slice : listSlices) {
        if (slice.value <= 0)
            continue;
        painter.setBrush(slice.color);
        // A lone positive value fills the circle; drawPie() would add a radius line at its start.
        // drawPie() counts in sixteenths of a degree, so 90 degrees become 1440.
        if (slice.angle >= 360)
            painter.drawEllipse(0, 0, m_iPieSize, m_iPieSize);
        else
            painter.drawPie(0, 0, m_iPieSize, m_iPieSize, int(slice.start * 16), int(slice.angle * 16));
        paintSliceTexts(painter, slice);
    }
    painter.restore();

    const int iX = m_iMargin + m_iPieSize + kLegendGap;
    int iY = m_iMargin + 20;
    // Zero values are not skipped here, so each still gets its legend row.
    for (const Slice &slice : listSlices) {
        painter.setBrush(slice.color);
        painter.drawRoundedRect(iX, iY, 20, 20, 5, 5, Qt::RelativeSize);
        painter.drawText(iX + 30, iY + 13, slice.label + " : ");
        painter.drawText(iX + 220, iY + 13, valueText(slice.value));
        iY += kLegendRow;
    }
}

// Writes the value and percent of one slice, inside it when it is wide enough, otherwise outside
// at the end of a leader line. The painter must already be translated to the pie's box.
void PieChartView::paintSliceTexts(QPainter &painter, const Slice &slice) const
{
    if (!m_bShowValue && !m_bShowPercent)
        return;
    float fAx = 0;
    float fAy = 0;
    getArcCenterXY(0, 0, m_iPieSize, m_iPieSize, slice.start, slice.start + slice.angle, fAx, fAy);
    const double dMid = slice.start + slice.angle * 0.5;
    const QString strValue = valueText(slice.value);
    const QString strPercent = percentText(slice.angle);
    const QFontMetrics metrics = fontMetrics();
    const int iValueWidth = metrics.horizontalAdvance(strValue);
    const int iPercentWidth = metrics.horizontalAdvance(strPercent);
    // The percent goes one text line below the value, or takes the value's place when that is
    // hidden.
    const int iDy = m_bShowValue ? metrics.height() : 0;

    if (slice.angle > kNarrowSlice) {
        // The midpoint between the centre and the arc point: with a pie of 200 and an arc point at
        // (200, 100) it is (150, 100).
        const double dX = fAx * 0.5 + m_iPieSize / 4;
        const double dY = fAy * 0.5 + m_iPieSize / 4;
        if (m_bShowValue)
            painter.drawText(int(dX - iValueWidth / 2), int(dY), strValue);
        if (m_bShowPercent)
            painter.drawText(int(dX - iPercentWidth / 2), int(dY + iDy), strPercent);
        return;
    }

    const bool bRight = isRightHalf(dMid);
    const bool bUpper = dMid <= 180;
    // The leader runs 10 pixels away from the circle both ways, then 5 more level, towards the
    // side the slice faces.
    const int iX1 = int(fAx + (bRight ? 10 : -10));
    const int iY1 = int(fAy + (bUpper ? -10 : 10));
    const int iX2 = int(fAx + (bRight ? 15 : -15));
    painter.drawLine(QPointF(fAx, fAy), QPointF(iX1, iY1));
    painter.drawLine(iX1, iY1, iX2, iY1);
    // Both texts line up on the value's left edge, even when the value is hidden.
    const int iTextX = bRight ? iX2 : iX2 - iValueWidth;
    if (m_bShowValue)
        painter.drawText(iTextX, iY1, strValue);
    if (m_bShowPercent)
        painter.drawText(iTextX, iY1 + iDy, strPercent);
}

// Finds the slice under a viewport point by its distance and angle from the centre. The centre
// itself, points outside the circle and the legend give an invalid index.
QModelIndex PieChartView::indexAt(const QPoint &point) const
{
    if (m_listIndexes.isEmpty())
        return QModelIndex();
    const int iX = point.x() + horizontalOffset();
    const int iY = point.y() + verticalOffset();
    if (iX >= m_iTotalSize)
        return QModelIndex();
    const int iCx = iX - m_iTotalSize / 2;
    // Flipped so that up is positive, matching the counter-clockwise angles of slices().
    const int iCy = m_iTotalSize / 2 - iY;
    const double dDistance = std::sqrt(double(iCx) * iCx + double(iCy) * iCy);
    // A distance of 0 must leave here, because the division below would fail on it.
    if (dDistance == 0 || dDistance > m_iPieSize / 2)
        return QModelIndex();

    // acos() covers only 0 to 180, so the lower half is mirrored: straight below the centre it
    // gives 90, which becomes 270.
    double dAngle = qRadiansToDegrees(std::acos(iCx / dDistance));
    if (iCy < 0)
        dAngle = 360 - dAngle;
    // The start belongs to a slice and the end does not, so a shared edge hits one slice only.
    for (const Slice &slice : slices()) {
        if (slice.value > 0 && dAngle >= slice.start && dAngle < slice.start + slice.angle)
            return slice.index;
    }
    return QModelIndex();
}

// Every cell with a positive value reports the whole viewport, not the bounds of its slice; other
// cells report a null rectangle.
QRect PieChartView::itemRect(const QModelIndex &index) const
{
    if (!index.isValid() || !model())
        return QRect();
    for (const Slice &slice : slices()) {
        if (slice.index == index && slice.value > 0)
            return viewport()->rect();
    }
    return QRect();
}

// A null rectangle is returned unshifted, since a shift would give it a negative left edge that
// scrollTo() would act on.
QRect PieChartView::visualRect(const QModelIndex &index) const
{
    const QRect rect = itemRect(index);
    return rect.isValid() ? rect.translated(-horizontalOffset(), -verticalOffset()) : rect;
}

QRegion PieChartView::itemRegion(const QModelIndex &index) const
{
    if (!index.isValid())
        return QRegion();
    for (const Slice &slice : slices()) {
        if (slice.index == index && slice.value > 0)
            return sliceRegion(slice);
    }
    return QRegion();
}

// The wedge in content coordinates, with scrolling not taken off; setSelection() shifts its
// rectangle to match. arcTo() takes the same degrees and direction as Slice.
QRegion PieChartView::sliceRegion(const Slice &slice) const
{
    QPainterPath path;
    path.moveTo(m_iTotalSize / 2, m_iTotalSize / 2);
    path.arcTo(QRectF(QPointF(m_iMargin, m_iMargin), QPointF(m_iMargin + m_iPieSize, m_iMargin + m_iPieSize)),
               slice.start, slice.angle);
    path.closeSubpath();
    return QRegion(path.toFillPolygon().toPolygon());
}

QRegion PieChartView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    if (!model())
        return region;
    for (const QItemSelectionRange &range : selection) {
        for (int iRow = range.top(); iRow <= range.bottom(); ++iRow) {
            // Each visualRect() call builds all slices anew, so the cost grows with selected cells
            // times charted cells.
            for (int iColumn = range.left(); iColumn <= range.right(); ++iColumn)
                region += visualRect(model()->index(iRow, iColumn, rootIndex()));
        }
    }
    return region;
}

void PieChartView::updateGeometries()
{
    m_iTotalSize = rect().height();
    m_iPieSize = std::max(0, m_iTotalSize - 2 * m_iMargin);
    const QSize port = viewport()->size();
    horizontalScrollBar()->setPageStep(port.width());
    // The content is as high as the widget and twice as wide, leaving room for the legend: a
    // height of 300 and a viewport width of 500 give a range of 0 to 100.
    horizontalScrollBar()->setRange(0, std::max(0, 2 * m_iTotalSize - port.width()));
    verticalScrollBar()->setPageStep(port.height());
    verticalScrollBar()->setRange(0, std::max(0, m_iTotalSize - port.height()));
    QAbstractItemView::updateGeometries();
}

void PieChartView::resizeEvent(QResizeEvent *pEvent)
{
    QAbstractItemView::resizeEvent(pEvent);
    updateGeometries();
}

// visualRect() is the viewport moved by the offsets, so a cell with a slice brings scrolled bars
// back to 0: at offset 40 its left is -40, and 40 - 40 is set. A null rectangle (left 0, right -1)
// moves nothing.
void PieChartView::scrollTo(const QModelIndex &index, ScrollHint)
{
    const QRect area = viewport()->rect();
    const QRect rect = visualRect(index);
    QScrollBar *pHorizontal = horizontalScrollBar();
    QScrollBar *pVertical = verticalScrollBar();
    if (rect.left() < area.left())
        pHorizontal->setValue(pHorizontal->value() + rect.left() - area.left());
    else if (rect.right() > area.right())
        pHorizontal->setValue(pHorizontal->value() + std::min(rect.left() - area.left(), rect.right() - area.right()));
    if (rect.top() < area.top())
        pVertical->setValue(pVertical->value() + rect.top() - area.top());
    else if (rect.bottom() > area.bottom())
        pVertical->setValue(pVertical->value() + std::min(rect.top() - area.top(), rect.bottom() - area.bottom()));
    update();
}

void PieChartView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

int PieChartView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int PieChartView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool PieChartView::edit(const QModelIndex &, EditTrigger, QEvent *)
{
    return false;
}

bool PieChartView::isIndexHidden(const QModelIndex &) const
{
    return false;
}

int PieChartView::rows(const QModelIndex &index) const
{
    return model() ? model()->rowCount(index.parent()) : 0;
}

// Left acts as up and right as down, because the cursor only travels along rows. It stops at the
// first and last row; other actions keep the current row.
QModelIndex PieChartView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    if (!model())
        return QModelIndex();
    const QModelIndex current = currentIndex();
    int iRow = current.row();
    switch (action) {
    case MoveUp:
    case MoveLeft:
        iRow = std::max(iRow - 1, 0);
        break;
    case MoveDown:
    case MoveRight:
        iRow = std::min(iRow + 1, rows(current) - 1);
        break;
    default:
        break;
    }
    viewport()->update();
    return model()->index(iRow, current.column(), rootIndex());
}

// Selects the block of cells that spans all slices touched by the rectangle, so cells in between
// are included: hits in rows 1 and 3 of a column select rows 1 to 3.
void PieChartView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!model() || !selectionModel())
        return;
    // Normalised because a drag up or to the left gives a negative width or height.
    const QRect area = rect.translated(horizontalOffset(), verticalOffset()).normalized();
    int iTop = -1;
    int iLeft = -1;
    int iBottom = -1;
    int iRight = -1;
    for (const Slice &slice : slices()) {
        const QModelIndex index = slice.index;
        // The block's corners are created under rootIndex(), so cells of another model or parent
        // cannot take part.
        if (index.model() != model() || index.parent() != rootIndex() || slice.value <= 0
            || !sliceRegion(slice).intersects(area))
            continue;
        iTop = iTop < 0 ? index.row() : std::min(iTop, index.row());
        iLeft = iLeft < 0 ? index.column() : std::min(iLeft, index.column());
        iBottom = std::max(iBottom, index.row());
        iRight = std::max(iRight, index.column());
    }
    QItemSelection selection;
    if (iTop >= 0)
        selection.select(model()->index(iTop, iLeft, rootIndex()), model()->index(iBottom, iRight, rootIndex()));
    // Passed on even when empty, so that a command that clears also works when no slice is hit.
    selectionModel()->select(selection, command);
    update();
}

void PieChartView::mousePressEvent(QMouseEvent *pEvent)
{
    // A slot connected to pressed() may delete the view.
    QPointer<PieChartView> self(this);
    QAbstractItemView::mousePressEvent(pEvent);
    if (!self)
        return;
    m_ptOrigin = pEvent->pos();
    if (!m_pRubberBand)
        m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
    m_pRubberBand->setGeometry(QRect(m_ptOrigin, QSize()));
    m_pRubberBand->show();
    if (pEvent->button() == Qt::RightButton)
        showMenu();
}

void PieChartView::showMenu()
{
    Menu menu;
    menu.addAction(m_bShowValue ? tr("Hide Value") : tr("Show Value"))->setData(0);
    menu.addAction(m_bShowPercent ? tr("Hide Percent") : tr("Show Percent"))->setData(1);
    // exec() runs its own event loop, in which the view may be deleted. The menu has no parent, so
    // it outlives the view.
    const QPointer<PieChartView> self(this);
    const QAction *pChosen = menu.exec(QCursor::pos());
    if (!self || !pChosen)
        return;
    if (pChosen->data().toInt() == 0)
        setShowValueAndPercent(!m_bShowValue, m_bShowPercent);
    else
        setShowValueAndPercent(m_bShowValue, !m_bShowPercent);
}

void PieChartView::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (m_pRubberBand)
        m_pRubberBand->setGeometry(QRect(m_ptOrigin, pEvent->pos()).normalized());
    QAbstractItemView::mouseMoveEvent(pEvent);
}

void PieChartView::mouseReleaseEvent(QMouseEvent *pEvent)
{
    // A slot connected to clicked() may delete the view.
    QPointer<PieChartView> self(this);
    QAbstractItemView::mouseReleaseEvent(pEvent);
    if (!self)
        return;
    if (m_pRubberBand)
        m_pRubberBand->hide();
    viewport()->update();
}

void PieChartView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
}

void PieChartView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void PieChartView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, QVector<int>());
}

} // namespace vorel
