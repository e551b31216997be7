#pragma once

#include <vorel/Export.h>

#include <QSplashScreen>

namespace vorel {

/// The start-up picture: a message band and a version band drawn over the pixmap, and no hiding on a click.
///
/// Both bands run from x 24 to 24 pixels before the right edge. The message band is 40 pixels high from y 235
/// and uses the message's alignment and colour; the version band is 83 pixels high from y 274, left-aligned,
/// in the widget's text colour. Text that does not fit is cut at the band. QSplashScreen::showMessage() is not
/// drawn.
class HALVEX_EXPORT SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit SplashScreen(const QPixmap &pixmap = QPixmap(), Qt::WindowFlags f = Qt::WindowFlags());
    explicit SplashScreen(QWidget *parent, const QPixmap &pixmap = QPixmap(), Qt::WindowFlags f = Qt::WindowFlags());

    /// Shows the message at once, without waiting for the event loop.
    void SetMessageInfo(const QString &message, Qt::Alignment alignment, const QColor &color);
    /// Shows the version text at once.
    void SetVersionInfo(const QString &version);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void drawContents(QPainter *pPainter) override;

private:
    QString m_strMessage;
    QString m_strVersion;
    int m_iMessageAlignment = Qt::AlignCenter;
    QColor m_colorMessage = Qt::black;
};

} // namespace vorel
