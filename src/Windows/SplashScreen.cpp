#include <vorel/Windows/SplashScreen.h>

#include <QPainter>

namespace vorel {

namespace {

QRect messageBand(int iWidth)
{
    return QRect(24, 235, iWidth - 48, 40);
}

QRect versionBand(int iWidth)
{
    return QRect(24, 274, iWidth - 48, 83);
}

} // namespace

SplashScreen::SplashScreen(const QPixmap &pixmap, Qt::WindowFlags f)
    : QSplashScreen(pixmap, f)
{}

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
// Hosts still pass a parent to place the splash on its screen; the base keeps that constructor for them.
SplashScreen::SplashScreen(QWidget *parent, const QPixmap &pixmap, Qt::WindowFlags f)
    : QSplashScreen(parent, pixmap, f)
{}
QT_WARNING_POP

void SplashScreen::SetMessageInfo(const QString &message, Qt::Alignment alignment, const QColor &color)
{
    m_strMessage = message;
    m_iMessageAlignment = int(alignment);
    m_colorMessage = color;
    repaint();
}

void SplashScreen::SetVersionInfo(const QString &version)
{
    m_strVersion = version;
    repaint();
}

void SplashScreen::mousePressEvent(QMouseEvent *) {}

void SplashScreen::drawContents(QPainter *pPainter)
{
    pPainter->save();
    pPainter->setPen(m_colorMessage);
    pPainter->drawText(messageBand(width()), m_iMessageAlignment, m_strMessage);
    pPainter->restore();
    // After the restore: the version keeps the pen the painter came with.
    pPainter->drawText(versionBand(width()), Qt::AlignLeft | Qt::AlignVCenter, m_strVersion);
}

} // namespace vorel
