/*
 * Turns text into a QR symbol with libqrencode and draws it with a painter, onto a widget or into
 * an image. setString() encodes at once and puts the symbol into a cell that copies share: a new
 * text in one copy changes what all of them draw, while stringValue() stays each copy's own. After
 * an empty text or a failed encoding there is no symbol, so draw() paints nothing and QRWidth() is
 * 0.
 */
#include <vorel/Controls/QtQrEncode.h>

#include <QPainter>
#include <QVector>
#include <QWidget>

#include <qrencode.h>

namespace vorel {

namespace detail {

/// The cell that copies share; it owns the symbol that is current for all of them.
struct QrSymbol
{
    QrSymbol() = default;
    // A copied cell would free the same symbol a second time.
    QrSymbol(const QrSymbol &) = delete;
    QrSymbol &operator=(const QrSymbol &) = delete;
    ~QrSymbol() { reset(nullptr); }

    void reset(QRcode *pNew)
    {
        if (pCode)
            QRcode_free(pCode);
        pCode = pNew;
    }

    QRcode *pCode = nullptr;
};

} // namespace detail

namespace {

QRcode *encode(const QString &strText)
{
    if (strText.isEmpty())
        return nullptr;
    // Needs a name, so that the bytes live until the library has read them.
    const QByteArray utf8 = strText.toUtf8();
    return QRcode_encodeString(utf8.constData(), 1, QR_ECLEVEL_L, QR_MODE_8, 1);
}

// A monochrome square whose index 1 is white; null for a side of 0.
QImage monoImage(int iSize)
{
    QImage image(iSize, iSize, QImage::Format_Mono);
    if (image.isNull())
        return image;
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    return image;
}

} // namespace

QtQrEncode::QtQrEncode()
    : m_pSymbol(std::make_shared<detail::QrSymbol>())
{}

QtQrEncode::QtQrEncode(const QtQrEncode &other) = default;

QtQrEncode &QtQrEncode::operator=(const QtQrEncode &other) = default;

QtQrEncode::~QtQrEncode() = default;

void QtQrEncode::setString(QString text)
{
    m_strText = std::move(text);
    m_pSymbol->reset(encode(m_strText));
}

QString QtQrEncode::stringValue() const
{
    return m_strText;
}

int QtQrEncode::QRWidth() const
{
    const QRcode *pCode = m_pSymbol->pCode;
    return pCode ? pCode->width : 0;
}

void QtQrEncode::draw(QPainter &painter, int width, int height)
{
    const QRcode *pCode = m_pSymbol->pCode;
    if (!pCode)
        return;
    painter.setBrush(Qt::black);

    const int n = qMax(pCode->width, 1);
    // Integer division gives modules of whole pixels: 100 pixels for 21 modules make 4 each, so
    // the symbol takes 84 and the rest stays free at the right and bottom.
    const qreal cw = width / n;
    const qreal ch = height / n;
    QVector<QRectF> modules;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // The lowest bit of a module's byte marks it as dark; the bytes lie row by row.
            if (pCode->data[r * n + c] & 1)
                modules.append(QRectF(c * cw, r * ch, cw, ch));
        }
    }
    painter.drawRects(modules);
}

QImage QtQrEncode::QRCode(int size)
{
    QImage image = monoImage(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    // A new QImage has uninitialised pixels, so the background is filled first.
    painter.fillRect(image.rect(), Qt::white);
    painter.setPen(Qt::NoPen);
    draw(painter, size, size);
    return image;
}

bool QtQrEncode::saveImage(QString path, int size)
{
    // A size below the symbol width would give every module 0 pixels: a blank image that no reader can use.
    if (size <= 0 || path.isEmpty() || size < QRWidth())
        return false;
    // Without a format argument Qt chooses one by the file's suffix; a failed write also gives
    // false.
    return QRCode(size).save(path);
}

// Qt lets a painter open on a widget only during its paint event, so call this from there.
void QtQrEncode::paintImage(QWidget *widget)
{
    QPainter painter(widget);
    painter.setPen(Qt::NoPen);
    painter.fillRect(widget->rect(), Qt::white);
    draw(painter, widget->width(), widget->height());
}

} // namespace vorel
