/*
 * Times a rubber-band drag over a pie chart against a hand-written selection walk on an equal
 * model. Both sides use the same 50 indexes and the same growing band, but ours receives it as
 * mouse events sent to the viewport, while the baseline computes each selection directly, with no
 * widget. The case has no target, so its ratio is only shown.
 */
#include "Bench.h"

#include <vorel/Charts/PieChartView.h>
#include <vorel/ItemViews/ItemDataRole.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QStandardItemModel>

#include <algorithm>
#include <memory>

namespace {

constexpr int kRows = 1000;
constexpr int kColumns = 10;
constexpr int kShown = 50;
constexpr int kMoves = 100;
constexpr int kSize = 300; // the pie's square; the pie itself is 20 px smaller

std::unique_ptr<QStandardItemModel> makeModel()
{
    auto pModel = std::make_unique<QStandardItemModel>(kRows, kColumns);
    for (int iRow = 0; iRow < kRows; ++iRow) {
        // Values run from 1 to 13, never 0, so each shown cell gets a slice with a real angle: row
        // 20, column 1 gives 1 + 141 % 13 = 12.
        for (int iColumn = 0; iColumn < kColumns; ++iColumn)
            pModel->setData(pModel->index(iRow, iColumn), 1 + (iRow * 7 + iColumn) % 13);
    }
    return pModel;
}

// Takes every 20th row and cycles through the columns: (0, 0), (20, 1), up to (980, 9). The
// indexes point into the model, which must outlive them.
QList<QModelIndex> shownIndexes(const QAbstractItemModel &model)
{
    QList<QModelIndex> list;
    for (int i = 0; i < kShown; ++i)
        list << model.index(i * (kRows / kShown), i % kColumns);
    return list;
}

// The band's corner stays at (20, 20), outside the circle of radius 140 about (150, 150), and the
// opposite corner moves diagonally to (120, 120), inside it. Early bands thus touch no slice and
// later ones do.
QRect band(int iMove)
{
    return QRect(QPoint(20, 20), QPoint(20 + iMove, 20 + iMove)).normalized();
}

// The walk as a plain view would do it: every cell of the model, each looked up among the shown indexes, and the
// slice region built for those found.
void stockSelect(const QAbstractItemModel &model, const QList<QModelIndex> &shown, QItemSelectionModel &selection,
                 const QRect &area)
{
    double dTotal = 0;
    for (const QModelIndex &index : shown)
        dTotal += std::max(0.0, index.data().toDouble());
    // Inverted bounds, so the first hit sets all four; iBottom stays -1 when nothing is hit.
    int iTop = kRows, iLeft = kColumns, iBottom = -1, iRight = -1;
    for (int iRow = 0; iRow < model.rowCount(); ++iRow) {
        for (int iColumn = 0; iColumn < model.columnCount(); ++iColumn) {
            const QModelIndex index = model.index(iRow, iColumn);
            // A slice starts where the preceding ones end, so the angles passed on the way to a
            // match add up to its start.
            double dStart = 0;
            for (const QModelIndex &candidate : shown) {
                const double dAngle = candidate.data().toDouble() * 360 / dTotal;
                if (candidate == index) {
                    QPainterPath path;
                    path.moveTo(kSize / 2, kSize / 2);
                    path.arcTo(QRectF(10, 10, kSize - 20, kSize - 20), dStart, dAngle);
                    path.closeSubpath();
                    if (QRegion(path.toFillPolygon().toPolygon()).intersects(area)) {
                        iTop = std::min(iTop, iRow), iLeft = std::min(iLeft, iColumn);
                        iBottom = std::max(iBottom, iRow), iRight = std::max(iRight, iColumn);
                    }
                    break;
                }
                dStart += dAngle;
            }
        }
    }
    QItemSelection chosen;
    // Selects the rectangle that encloses the hits, including cells without a slice: hits at (260,
    // 3) and (300, 5) select rows 260 to 300 of columns 3 to 5. With no hit, the empty selection
    // clears the previous one.
    if (iBottom >= 0)
        chosen.select(model.index(iTop, iLeft), model.index(iBottom, iRight));
    selection.select(chosen, QItemSelectionModel::ClearAndSelect);
}

void sendMouse(QWidget *pWidget, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, pWidget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    // Delivered synchronously, so the handler's work falls inside the caller's timing.
    QApplication::sendEvent(pWidget, &event);
}

const bench::Comparison dragSelection(
    "Charts/pie rubber-band selection, 1000 x 10 model, 50 slices",
    [](bench::Run &run) {
        // Declared before the view, so it is destroyed after it.
        auto pModel = makeModel();
        vorel::PieChartView view;
        view.setFrameShape(QFrame::NoFrame);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.resize(2 * kSize, kSize);
        view.setModel(pModel.get());
        view.reDrawChart(shownIndexes(*pModel), false);
        view.show();
        bench::flushEvents();
        QWidget *pPort = view.viewport();
        run.time([&] {
            sendMouse(pPort, QEvent::MouseButtonPress, band(0).topLeft(), Qt::LeftButton);
            for (int i = 1; i <= kMoves; ++i)
                sendMouse(pPort, QEvent::MouseMove, band(i).bottomRight(), Qt::LeftButton);
        });
        // Checked before the release, while the band is still being dragged.
        run.check(view.selectionModel()->hasSelection(), "the band selected slices");
        sendMouse(pPort, QEvent::MouseButtonRelease, band(kMoves).bottomRight(), Qt::NoButton);
    },
    [](bench::Run &run) {
        auto pModel = makeModel();
        const QList<QModelIndex> shown = shownIndexes(*pModel);
        QItemSelectionModel selection(pModel.get());
        run.time([&] {
            // Starts at 0 to match the press, giving 101 steps on both sides.
            for (int i = 0; i <= kMoves; ++i)
                stockSelect(*pModel, shown, selection, band(i));
        });
        run.check(selection.hasSelection(), "the band selected slices");
    });

} // namespace
