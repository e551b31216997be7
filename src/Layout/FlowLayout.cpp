#include <vorel/Layout/FlowLayout.h>

#include <QApplication>
#include <QWidget>

namespace vorel {
namespace {

// The margin that all four sides share, or -1 when they differ.
int uniformMargin(const QMargins &margins)
{
    const bool bUniform =
        margins.left() == margins.top() && margins.top() == margins.right() && margins.right() == margins.bottom();
    return bUniform ? margins.left() : -1;
}

} // namespace

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_iHorizontalSpacing(hSpacing)
    , m_iVerticalSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : FlowLayout(nullptr, margin, hSpacing, vSpacing)
{}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *pItem = takeAt(0))
        delete pItem;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    for (const QLayoutItem *pItem : m_items)
        size = size.expandedTo(pItem->minimumSize());
    const int iMargin = uniformMargin(contentsMargins());
    return size + QSize(2 * iMargin, 2 * iMargin);
}

int FlowLayout::horizontalSpacing() const
{
    return m_iHorizontalSpacing >= 0 ? m_iHorizontalSpacing : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_iVerticalSpacing >= 0 ? m_iVerticalSpacing : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject *pParent = parent();
    if (!pParent)
        return -1;
    if (pParent->isWidgetType()) {
        auto *pWidget = static_cast<QWidget *>(pParent);
        return pWidget->style()->pixelMetric(metric, nullptr, pWidget);
    }
    return static_cast<QLayout *>(pParent)->spacing();
}

// The gap between two items when neither this layout nor its parent names one: the style's own gap between two
// push buttons. Spacers and nested layouts have no widget of their own, so the style is the parent widget's.
int FlowLayout::itemSpacing(Qt::Orientation orientation) const
{
    const int iSpacing = orientation == Qt::Horizontal ? horizontalSpacing() : verticalSpacing();
    if (iSpacing != -1)
        return iSpacing;
    const QWidget *pWidget = parentWidget();
    const QStyle *pStyle = pWidget ? pWidget->style() : QApplication::style();
    return pStyle->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

int FlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const int iSpaceX = itemSpacing(Qt::Horizontal);
    const int iSpaceY = itemSpacing(Qt::Vertical);

    int x = area.x();
    int y = area.y();
    int iLineHeight = 0;
    for (QLayoutItem *pItem : m_items) {
        const QSize size = pItem->sizeHint();
        // QRect::right() is the last pixel inside, so an item that ends exactly at the edge wraps too.
        if (x + size.width() > area.right() && iLineHeight > 0) {
            x = area.x();
            y += iLineHeight + iSpaceY;
            iLineHeight = 0;
        }
        if (!testOnly)
            pItem->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + iSpaceX;
        iLineHeight = qMax(iLineHeight, size.height());
    }
    return y + iLineHeight - rect.y() + margins.bottom();
}

} // namespace vorel
