#pragma once

#include <vorel/Common/Widget.h>
#include <vorel/Controls/QtQrEncode.h>

namespace vorel {

/// Shows the QR Code symbol of its text, scaled to the widget.
///
/// Only the dark modules are painted, with the painter's default pen: whatever lies behind the widget shows
/// between them, and no style-sheet background is drawn. Give the parent a light background, and the widget a
/// square size that is a multiple of the symbol width for crisp modules.
class HALVEX_EXPORT QRWidget : public Widget, public QtQrEncode
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit QRWidget(QWidget *parent = nullptr);
    ~QRWidget() override;

    QString text() const;
    /// Encodes the text, emits textChanged() even when it is the same text, and repaints at once.
    void setText(const QString &text);

Q_SIGNALS:
    void textChanged(QString value);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
};

} // namespace vorel
