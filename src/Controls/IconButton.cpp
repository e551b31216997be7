#include <vorel/Controls/IconButton.h>

#include "Common/LogicalSize.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace vorel {

namespace {

constexpr int kFadeDuration = 160;

} // namespace

IconButton::IconButton(QWidget *parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

IconButton::~IconButton() = default;

void IconButton::SetIconOpacity(float opacity)
{
    m_fIconOpacity = opacity;
    update();
}

void IconButton::SetOpenAnimation(bool on)
{
    m_bOpenAnimation = on;
}

void IconButton::SetPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void IconButton::AnimateShow(bool show)
{
    // Owned by the button as well, so that a button destroyed in the middle of a fade takes it along.
    auto *pAnimation = new QPropertyAnimation(this, "m_fIconOpacity", this);
    pAnimation->setDuration(kFadeDuration);
    pAnimation->setEndValue(show ? 1.0f : 0.0f);
    pAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

void IconButton::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QRect target(QPoint(), detail::logicalSize(m_pixmap));
    target.moveCenter(rect().center());
    QPainter painter(this);
    if (m_bOpenAnimation)
        painter.setOpacity(m_fIconOpacity);
    painter.drawPixmap(target, m_pixmap);
}

} // namespace vorel
