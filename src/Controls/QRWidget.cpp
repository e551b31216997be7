/*
 * Shows a text as a QR symbol: setText() encodes it, reports it and repaints at once.
 */
#include <vorel/Controls/QRWidget.h>

#include <QPainter>
#include <QPointer>

namespace vorel {

QRWidget::QRWidget(QWidget *parent)
    : Widget(parent)
{}

QRWidget::~QRWidget() = default;

QString QRWidget::text() const
{
    return stringValue();
}

void QRWidget::setText(const QString &text)
{
    setString(text);
    // A slot of textChanged() may delete the widget, so repaint() needs this check.
    const QPointer<QRWidget> pAlive(this);
    emit textChanged(text);
    if (pAlive)
        repaint();
}

void QRWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    draw(painter, width(), height());
}

} // namespace vorel
