#include <vorel/Common/ShareTools.h>
#include <vorel/Layout/HBoxLayout.h>
#include <vorel/Layout/LayoutFunction.h>
#include <vorel/Layout/WidgetItem.h>

#include <QWidget>

namespace vorel {

int LayoutFunction::IndexOfItem(const QLayout *layout, QLayoutItem *item)
{
    if (!layout)
        return -1;
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i) == item)
            return i;
    }
    return -1;
}

QLayoutItem *LayoutFunction::TakeItem(QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->widget() == widget)
            return layout->takeAt(i);
    }
    return nullptr;
}

void LayoutFunction::RemoveAllItem(QLayout *layout)
{
    ShareTools::clearLayout(layout);
}

HBoxLayout::HBoxLayout(QWidget *parent)
    : QBoxLayout(QBoxLayout::LeftToRight, parent)
{}

void HBoxLayout::AddWidget(QWidget *widget)
{
    addWidget(widget, 0, Qt::Alignment());
}

void HBoxLayout::InsertWidget(int index, QWidget *widget, int stretch, Qt::Alignment alignment)
{
    if (widget)
        insertWidget(index, widget, stretch, alignment);
}

void HBoxLayout::InsertWidget(QWidget *before, QWidget *widget, int stretch, Qt::Alignment alignment)
{
    if (before && widget)
        insertWidget(indexOf(before), widget, stretch, alignment);
}

void HBoxLayout::AddItem(QLayoutItem *item, int stretch)
{
    addItem(item);
    setStretch(IndexOfItem(item), stretch);
}

void HBoxLayout::InsertItem(QWidget *before, QLayoutItem *item, int stretch)
{
    if (!before)
        return;
    insertItem(indexOf(before), item);
    setStretch(IndexOfItem(item), stretch);
}

void HBoxLayout::InsertItem(int index, QLayoutItem *item)
{
    insertItem(index, item);
}

void HBoxLayout::InsertSpacerItem(QWidget *before, QSpacerItem *item)
{
    if (before)
        insertSpacerItem(indexOf(before), item);
}

void HBoxLayout::AddLayout(QLayout *layout)
{
    addLayout(layout, 0);
}

void HBoxLayout::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(left, top, right, bottom);
}

void HBoxLayout::SetLayoutSpacing(int spacing)
{
    setSpacing(spacing);
}

int HBoxLayout::IndexOfItem(QLayoutItem *item) const
{
    return LayoutFunction::IndexOfItem(this, item);
}

WidgetItem::WidgetItem(QWidget *widget, Qt::Alignment alignment)
    : QWidgetItem(widget)
    , m_placement(alignment)
{}

void WidgetItem::setGeometry(const QRect &rect)
{
    if (isEmpty())
        return;
    QWidget *pWidget = widget();
    const QWidget *pParent = pWidget->parentWidget();
    if (!(m_placement & Qt::AlignHCenter) || !pParent) {
        QWidgetItem::setGeometry(rect);
        return;
    }

    const QSize size = placedSize(rect);
    const QRect parentRect = pParent->rect();
    const int x = qMax((parentRect.left() + parentRect.right()) / 2 - size.width() / 2, rect.left());
    int y = rect.top() + (rect.height() - size.height()) / 2;
    if (m_placement & Qt::AlignBottom)
        y = rect.bottom() - size.height() + 1;
    else if (m_placement & Qt::AlignTop)
        y = rect.top();
    pWidget->setGeometry(x, y, size.width(), size.height());
}

QSize WidgetItem::placedSize(const QRect &rect) const
{
    const QWidget *pWidget = wid;
    const QSize bounded = rect.size().boundedTo(maximumSize());
    // An ignored direction drops out of the item's hint, yet the widget still wants its own size there.
    QSize preferred = sizeHint();
    const QSize own = pWidget->sizeHint().expandedTo(pWidget->minimumSize());
    if (pWidget->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        preferred.setWidth(own.width());
    if (pWidget->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
        preferred.setHeight(own.height());

    const int width = qMin(bounded.width(), preferred.width());
    int height = bounded.height();
    if (m_placement & Qt::AlignVertical_Mask)
        height = qMin(bounded.height(), hasHeightForWidth() ? heightForWidth(width) : preferred.height());
    return {width, height};
}

} // namespace vorel
