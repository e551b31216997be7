#pragma once

#include <vorel/Export.h>

#include <QLayout>
#include <QList>
#include <QStyle>

namespace vorel {

/// Places its items left to right at their preferred sizes and starts a new line when the next one would cross
/// the right edge, like words in a paragraph. Its height depends on its width.
///
/// An item that reaches exactly to the right edge already goes to the next line; an item wider than a whole line
/// stands alone on its line and sticks out on the right. A negative spacing is taken from the parent: a parent
/// widget's style, or a parent layout's spacing. The layout owns its items.
class HALVEX_EXPORT FlowLayout : public QLayout
{
    Q_OBJECT

public:
    /// Installs itself on the parent. A margin of -1 keeps the style's margins.
    explicit FlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    /// None: the layout never asks for more room than its items need.
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    /// The same as minimumSize().
    QSize sizeHint() const override;
    /// The largest minimum size of any item plus the margin on both sides. The margin counts as -1 when the four
    /// differ.
    QSize minimumSize() const override;

    /// The spacing given to the constructor, or the parent's when that is negative; -1 without a parent.
    int horizontalSpacing() const;
    int verticalSpacing() const;

private:
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;
    int itemSpacing(Qt::Orientation orientation) const;

    QList<QLayoutItem *> m_items;
    int m_iHorizontalSpacing = -1;
    int m_iVerticalSpacing = -1;
};

} // namespace vorel
