#include <vorel/Windows/DisplayWidget.h>

#include <QPainter>

namespace vorel {

DisplayWidget::DisplayWidget(QImage image, float scale, QWidget *parent)
    : Widget(parent)
    , m_imgSource(std::move(image))
{
    setScale(scale);
}

DisplayWidget::DisplayWidget(QWidget *parent)
    : DisplayWidget(QImage(), 100, parent)
{}

void DisplayWidget::setImage(QImage image)
{
    m_imgSource = std::move(image);
    setScale(m_fScale);
}

void DisplayWidget::setScale(float scale)
{
    // Multiplying first keeps whole pixels: 29 / 100 * 100 would come out as 28.
    const QSize target(int(m_imgSource.width() * double(scale) / 100), int(m_imgSource.height() * double(scale) / 100));
    m_imgScaled =
        m_imgSource.isNull() ? QImage() : m_imgSource.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The display pixmap is made on the next paint, which always rebuilds it after a new scale.
    m_fScale = scale;
    m_bRescale = true;
    repaint();
}

void DisplayWidget::paintEvent(QPaintEvent *)
{
    if (m_bRescale || width() != m_iCachedWidth || height() != m_iCachedHeight) {
        m_iCachedWidth = width();
        m_iCachedHeight = height();
        m_pmDisplay =
            m_imgScaled.isNull()
                ? QPixmap()
                : QPixmap::fromImage(m_imgScaled.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        m_bRescale = false;
    }
    QPainter(this).drawPixmap(0, 0, m_pmDisplay);
}

} // namespace vorel
