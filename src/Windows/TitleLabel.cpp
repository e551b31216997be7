/*
 * Paints a title, or a pixmap in its place, centred on the middle of the parent rather than of the
 * label. SetTitleText() stores the text, and paintEvent() measures the content, lets
 * centreOnParent() narrow the rectangle or change the flags, and draws through the style. QLabel's
 * own painting is not called.
 */
#include <vorel/Windows/TitleLabel.h>

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace vorel {

namespace {

/// Where in `rect` content `iWidth` wide goes so that it is centred on the parent's centre, given as `iCentre`
/// in the label's coordinates; or, if it cannot be, the flags that push it to the nearer side.
void centreOnParent(QRect &rect, int &iFlags, int iCentre, int iWidth)
{
    // The right side is tested first, so content that would overrun both sides is pushed right.
    const int iHalf = iWidth / 2;
    const int iOthers = iFlags & ~int(Qt::AlignHorizontal_Mask);
    if (iCentre > rect.right() || iCentre + iHalf > rect.right()) {
        iFlags = iOthers | Qt::AlignRight;
    } else if (iCentre - iHalf < rect.left()) {
        iFlags = iOthers | Qt::AlignLeft;
    } else {
        // With a rect from 0 to 199, centre 120 and width 100, this gives 70 to 170. QRect edges
        // are inclusive, so an even width gets one spare pixel.
        rect.setLeft(iCentre - iHalf);
        rect.setRight(iCentre + iHalf);
    }
}

} // namespace

TitleLabel::TitleLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

TitleLabel::~TitleLabel() = default;

void TitleLabel::SetTitleText(const QString &strTitle)
{
    // QLabel::setText() would drop a pixmap that is set; a separate member keeps both.
    m_strTitle = strTitle;
    setToolTip(strTitle);
    update();
}

QString TitleLabel::GetTitleText()
{
    return m_strTitle;
}

void TitleLabel::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    if (picture.isNull() && m_strTitle.isEmpty())
        return;
    const int iContentWidth = picture.isNull() ? fontMetrics().horizontalAdvance(m_strTitle) : picture.width();

    QPainter painter(this);
    drawFrame(&painter);
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());

    const bool bRightToLeft = m_strTitle.isRightToLeft();
    int iFlags = int(QStyle::visualAlignment(bRightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment()))
                 | (bRightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    // Content as wide as the label or wider has no room to shift, so it keeps the plain alignment.
    if (alignment() & Qt::AlignHCenter && iContentWidth < rect.width() && parentWidget()) {
        const QRect parentRect = parentWidget()->rect();
        const QPoint centre((parentRect.left() + parentRect.right()) / 2, (parentRect.top() + parentRect.bottom()) / 2);
        centreOnParent(rect, iFlags, mapFromParent(centre).x(), iContentWidth);
    }

    if (!picture.isNull()) {
        style()->drawItemPixmap(&painter, rect, iFlags, picture);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, rect, iFlags, option.palette, isEnabled(), m_strTitle, foregroundRole());
}

} // namespace vorel
