#pragma once

#include <vorel/ItemViews/AbstractItemView.h>

namespace vorel {

/// A flat table over the top-level rows of its model: no indentation or tree decoration, a vorel::TableDelegate
/// with its cell pixmaps and typed editors, and no grid lines to begin with.
///
/// One left press opens the editor of a cell whose ItemFlagsRole has Qt::ItemIsEditable, whenever double clicks
/// may open editors. With alternating row colours on, stripes of the two colours continue the rows down to the
/// bottom of the viewport; they assume rows of the stripe height, counted from the top of the viewport, so they
/// match the rows only while all rows fit.
class HALVEX_EXPORT TableView : public AbstractItemView
{
    Q_OBJECT

public:
    explicit TableView(QWidget *parent = nullptr);

    /// The stripe height (35; 0 or less draws no stripes), the colour of odd rows ("#F7F7F7") and of even rows
    /// ("#FEFEFE"); repaints at once.
    void setAlternativeParams(int iHeight, const QColor &colorFirst, const QColor &colorSecond);

    using AbstractItemView::edit;

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    bool edit(const QModelIndex &index, QAbstractItemView::EditTrigger trigger, QEvent *pEvent) override;

private:
    int m_iAlternativeHeight = 35;
    QColor m_colorFirst{0xF7, 0xF7, 0xF7};
    QColor m_colorSecond{0xFE, 0xFE, 0xFE};
};

} // namespace vorel
