#pragma once

#include <vorel/Export.h>

#include <QImage>
#include <QString>

#include <memory>

class QPainter;
class QWidget;

namespace vorel {

namespace detail {
struct QrSymbol;
}

/// A text and its QR Code symbol, which can be drawn into any area or turned into an image.
///
/// The symbol is encoded from the text's UTF-8 bytes, case-sensitive, error correction level L, in the smallest
/// version that holds the data. Modules are square only in a square area; their size is rounded down to whole
/// pixels, so a strip of up to one module less one pixel stays free at the right and bottom edges. There is no
/// other quiet zone: leave a light border around the drawing for readers that need one.
///
/// Copies share one symbol: a text set through any of them gives all of them its symbol, while each keeps the
/// text it was last given.
class HALVEX_EXPORT QtQrEncode
{
public:
    QtQrEncode();
    QtQrEncode(const QtQrEncode &other);
    QtQrEncode &operator=(const QtQrEncode &other);
    virtual ~QtQrEncode();

    /// Stores the text and encodes it. An empty text, or one too long for a symbol, leaves no symbol.
    void setString(QString text);
    QString stringValue() const;

    /// Modules per side; 0 without a symbol.
    int QRWidth() const;

    /// Fills the dark modules with black into (0, 0, width, height). The painter's pen outlines each of them, so
    /// set Qt::NoPen for exact modules. Draws nothing without a symbol.
    void draw(QPainter &painter, int width, int height);

    /// A white size by size monochrome image with the symbol on it; a null image for a size of 0.
    QImage QRCode(int size);

    /// Saves QRCode(size) in the format that the file name's suffix names. False for an empty path, a size too
    /// small to give every module a pixel, or a failed write. Without a symbol a white image is saved.
    bool saveImage(QString path, int size);

    /// Paints the widget white and the symbol over it, at the widget's size. Call it from the widget's paint
    /// event.
    void paintImage(QWidget *widget);

private:
    QString m_strText;
    std::shared_ptr<detail::QrSymbol> m_pSymbol;
};

} // namespace vorel
