/*
 * Decides what a painter allows and turns neighbouring spans into as few fills as possible.
 * TimeRectSeries builds a FillCanvas at each Draw to learn whether fills may merge, whether a band
 * may be composed as an image, and which rows reach the device. Its drawLevel then feeds spans to
 * a SpanPainter, which holds one fill back and widens it until a span that cannot join, or the
 * destructor, paints it.
 */
#include "Charts/Layers/TimeRectDrawing.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace vorel::detail {

namespace {

bool isIntegral(qreal d)
{
    return d == std::floor(d);
}

} // namespace

bool IsOpaqueSolid(const QBrush &brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

bool ShareFill(const TimeRectSeries::TimeRectItem &a, const TimeRectSeries::TimeRectItem &b)
{
    // Tops are not compared, since drawLevel paints a whole level at the top of its first visible
    // item.
    return IsOpaqueSolid(a.brush) && IsOpaqueSolid(b.brush) && a.brush.color().rgba() == b.brush.color().rgba()
           && a.bottom - a.top == b.bottom - b.top;
}

FillCanvas::FillCanvas(const QPainter &painter)
{
    const QTransform &transform = painter.transform();
    // Scaling, rotation or a fractional offset could put fill edges inside pixels, where two
    // blended edges differ from one merged fill.
    const bool bPlain =
        transform.type() <= QTransform::TxTranslate && isIntegral(transform.dx()) && isIntegral(transform.dy());
    bMayMerge = bPlain && painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    // Only raster targets have a height of rows; a picture or a printer reports something else.
    const QPaintDevice *pDevice = painter.device();
    const int type = pDevice ? pDevice->devType() : QInternal::UnknownDevice;
    if (!bPlain || (type != QInternal::Image && type != QInternal::Pixmap && type != QInternal::Widget))
        return;
    const QPaintEngine *pEngine = painter.paintEngine();
    bComposes = bMayMerge && pEngine && pEngine->type() == QPaintEngine::Raster && pDevice->depth() == 32
                && pDevice->devicePixelRatioF() == 1;
    // A ratio below 1 shows more logical rows than the device has pixels; above 1 the pixels are plenty.
    const double dRows = std::ceil(pDevice->height() / std::min(1.0, pDevice->devicePixelRatioF()));
    bKnowsRows = true;
    // With dy 30 and a 100-row device at ratio 1, logical rows -30 to 69 are visible.
    iFirstRow = -static_cast<int>(transform.dy());
    iLastRow = iFirstRow + static_cast<int>(dRows) - 1;
}

bool FillCanvas::ShowsRows(int top, int bottom) const
{
    return !bKnowsRows || (bottom >= iFirstRow && top <= iLastRow);
}

SpanPainter::SpanPainter(QPainter &painter, bool bMayMerge)
    : m_painter(painter)
    , m_bMayMerge(bMayMerge)
{}

SpanPainter::~SpanPainter()
{
    // The last held span has no successor to push it out, so the painter must still be active
    // here.
    flush();
}

bool SpanPainter::Fill(int left, int right, int top, int height, const QBrush &brush, int iRun, bool bMergeable)
{
    if (!m_bMayMerge || !bMergeable || right < left || height <= 0) {
        // The held fill goes first, so that this span lands over it as in item order.
        flush();
        m_painter.fillRect(QRect(QPoint(left, top), QPoint(right, top + height - 1)), brush);
        return false;
    }
    // A run shares colour, height and band, so touching is all that is left to test.
    if (m_bPending && iRun == m_iRun && left <= m_iRight + 1 && right >= m_iLeft - 1) {
        // Held columns 10 to 20 and a span 21 to 30 become 10 to 30; a span from 22 would start a
        // new fill.
        m_iLeft = std::min(m_iLeft, left);
        m_iRight = std::max(m_iRight, right);
        return true;
    }
    flush();
    m_bPending = true;
    m_iRun = iRun;
    m_iLeft = left;
    m_iRight = right;
    m_iTop = top;
    m_iHeight = height;
    m_color = brush.color();
    return true;
}

// Valid only while a fill is held, that is after Fill() returned true; mergeTouching stops its
// chain on false.
bool SpanPainter::ExtendTo(int right)
{
    if (right <= m_iRight)
        return false;
    m_iRight = right;
    return true;
}

void SpanPainter::flush()
{
    if (!m_bPending)
        return;
    m_bPending = false;
    m_painter.fillRect(QRect(QPoint(m_iLeft, m_iTop), QPoint(m_iRight, m_iTop + m_iHeight - 1)), m_color);
}

} // namespace vorel::detail
