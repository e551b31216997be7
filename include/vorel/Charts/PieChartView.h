#pragma once

#include <vorel/Export.h>

#include <QAbstractItemView>
#include <QPersistentModelIndex>

#include <vector>

class QRubberBand;

namespace vorel {

/// An item view that draws a pie chart of chosen model indexes, with a legend right of the pie.
///
/// Set a model, then call reDrawChart() with the indexes to show. Each index with a positive value (Qt::DisplayRole,
/// as a number) is a slice, coloured by the colour name or "#RRGGBB" text under vorel::PageTagRole; a value of 0
/// has only a legend row, a negative one neither. Slices start at three o'clock and run counter-clockwise, and
/// always share the whole circle among the values as they are now; the legend labels are the header texts read by
/// the last reDrawChart(). Indexes whose rows are removed drop out.
///
/// Hit testing, the arrow keys and rubber-band selection work through the view's selection model. A right click
/// offers to show or hide the value and the percentage at each slice.
class HALVEX_EXPORT PieChartView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit PieChartView(QWidget *parent = nullptr);
    ~PieChartView() override;

    /// Shows these indexes, labelled by their row headers (Qt::Vertical) or their column headers (Qt::Horizontal).
    /// Without a model nothing is shown.
    void reDrawChart(QList<QModelIndex> indexes, bool rowHeaders);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    /// The slice under the point; invalid outside the circle and at its exact centre.
    QModelIndex indexAt(const QPoint &point) const override;

protected:
    using QAbstractItemView::dataChanged;

protected Q_SLOTS:
    /// Passes the change on with no roles; the shown values follow at the next paint, the labels do not.
    virtual void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void updateGeometries() override;

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void scrollContentsBy(int dx, int dy) override;

    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *pEvent) override;
    /// Up and Left go to the previous row, Down and Right to the next, in the current column.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    /// Selects the range spanning every slice that the rectangle touches, or nothing.
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
    struct Slice;

    void setShowValueAndPercent(bool value, bool percent);
    void getArcCenterXY(float x, float y, float w, float h, double startAngle, double endAngle, float &px,
                        float &py) const;
    QRect itemRect(const QModelIndex &index) const;
    QRegion itemRegion(const QModelIndex &index) const;
    int rows(const QModelIndex &index = QModelIndex()) const;

    std::vector<Slice> slices() const;
    QRegion sliceRegion(const Slice &slice) const;
    void paintSliceTexts(QPainter &painter, const Slice &slice) const;
    void showMenu();

    int m_iMargin = 10;
    int m_iTotalSize = 0;
    int m_iPieSize = 0;
    QPoint m_ptOrigin;
    QRubberBand *m_pRubberBand = nullptr;
    QList<QPersistentModelIndex> m_listIndexes;
    bool m_bShowValue = false;
    bool m_bShowPercent = false;
    std::vector<QString> m_vecLabels;
};

} // namespace vorel
