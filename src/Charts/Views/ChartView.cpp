/*
 * Renders a chart's layers into an off-screen pixmap, which paintEvent() copies to the screen
 * before drawing the mid line over it. PostRender() queues numbered requests, customEvent() drops
 * the outdated ones, and Render() compares a RenderState snapshot with that of the last render to
 * choose between drawing everything and renderMovingParts(). Both ways share m_pixChart and
 * m_regionMoving, the area the moving parts last covered; m_pixBase, the picture beneath them, is
 * valid only until the next whole render. The plot rectangle has to be updated before the snapshot
 * or any footprint is taken, since both depend on the layout.
 */
#include "Charts/Views/ChartView.h"

#include "Charts/Engine/ChartSeries.h"
#include "Charts/Engine/ChartStyleOption.h"

#include <vorel/Controls/PushButton.h>
#include <vorel/Controls/ToolButton.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

namespace vorel {

namespace {

const char *const kCalendarIcon = ":/Dunmoor/Timeslider/Images/Public/Component/Timeslider/Calendar.png";
constexpr int kCalendarIconSide = 14;
constexpr int kMidLineTop = 31;
constexpr int kMidLineWidth = 2;

// Compares field by field, so an option field that the drawing reads has to be listed here, or a
// change to it could be missed and old pixels kept. Pixmaps compare by cacheKey(), that is by
// identity: a copy counts as equal, while the same image loaded again costs one whole render.
bool sameLook(const ChartStyleOption &a, const ChartStyleOption &b)
{
    return a.m_colorAxisName == b.m_colorAxisName && a.m_colorAxisText == b.m_colorAxisText
           && a.m_colorAxisSmallText == b.m_colorAxisSmallText && a.m_colorScaleLine == b.m_colorScaleLine
           && a.m_pixGroove.cacheKey() == b.m_pixGroove.cacheKey() && a.m_pixTag.cacheKey() == b.m_pixTag.cacheKey()
           && a.m_colorTag == b.m_colorTag && a.m_colorMouseText == b.m_colorMouseText && a.m_iRowHint == b.m_iRowHint
           && a.m_colorTopBackground == b.m_colorTopBackground && a.m_colorGridLine == b.m_colorGridLine
           && a.m_colorLeftChartBackground == b.m_colorLeftChartBackground
           && a.m_colorRightChartBackground == b.m_colorRightChartBackground
           && a.m_colorSelectGridLine == b.m_colorSelectGridLine && a.m_bOpenSelectRect == b.m_bOpenSelectRect
           && a.m_colorSelectRect == b.m_colorSelectRect && a.m_dSelectRectOpacity == b.m_dSelectRectOpacity
           && a.m_colorMidLine == b.m_colorMidLine;
}

} // namespace

/// Everything a render draws from, beside what the moving parts hold: while it stays the same, so do the layers
/// beneath the moving parts.
struct ChartView::RenderState
{
    QSize size;
    QRect rcPlot;
    double dMinX = 0;
    double dMaxX = 0;
    double dMinY = 0;
    double dMaxY = 0;
    bool bOpaque = false;
    QBrush brushText;
    QBrush brushBackground;
    QFont font;
    ChartStyleOption option;
    /// Each layer with its revision; a moving part's revision does not count.
    QVector<std::pair<const ChartSeries *, quint64>> layers;

    // The ranges are compared exactly, so even the smallest pan or zoom leads to a whole render.
    // Layers compare by address, order and revision, so adding, removing or reordering them does
    // too.
    bool operator==(const RenderState &other) const
    {
        return size == other.size && rcPlot == other.rcPlot && dMinX == other.dMinX && dMaxX == other.dMaxX
               && dMinY == other.dMinY && dMaxY == other.dMaxY && bOpaque == other.bOpaque
               && brushText == other.brushText && brushBackground == other.brushBackground && font == other.font
               && layers == other.layers && sameLook(option, other.option);
    }
};

/// A render request of PostRender(), told apart from foreign custom events by its class.
class ChartView::RenderRequest : public QEvent
{
public:
    explicit RenderRequest(quint64 uSerial)
        : QEvent(QEvent::User)
        , m_uSerial(uSerial)
    {}

    const quint64 m_uSerial;
};

ChartView::ChartView(QWidget *parent)
    : QFrame(parent)
    , m_pZoomInBtn(new ToolButton(this))
    , m_pZoomOutBtn(new ToolButton(this))
    , m_pCalendarBtn(new PushButton(this))
{
    // Mouse moves then arrive even while no button is held.
    setMouseTracking(true);
    setAutoFillBackground(true);

    m_pZoomInBtn->setObjectName("ZoomInBtn");
    m_pZoomOutBtn->setObjectName("ZoomOutBtn");
    m_pCalendarBtn->setObjectName("CalendarBtn");
    m_pCalendarBtn->setIcon(QIcon(kCalendarIcon));
    m_pCalendarBtn->setIconSize(QSize(kCalendarIconSide, kCalendarIconSide));

    // Connected to pressed(), so the zoom signals go out when the button goes down, not on
    // release.
    connect(m_pZoomInBtn, &QAbstractButton::pressed, this, &ChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QAbstractButton::pressed, this, &ChartView::SignalZoomOut);
}

ChartView::~ChartView() = default;

void ChartView::PostRender()
{
    // The event queue takes ownership of the request. After three calls numbered 5, 6 and 7,
    // customEvent() skips 5 and 6 and renders for 7.
    QCoreApplication::postEvent(this, new RenderRequest(++m_uLastRequest), Qt::NormalEventPriority);
}

void ChartView::UpdatePlotRect()
{
    SetPlotRect(m_iLeftMargin, 0, width() - m_iLeftMargin - m_iRightMargin, height() - 2);
    SetViewRect(rect());
}

void ChartView::Render()
{
    if (size().isEmpty()) {
        // Dropping the snapshot and the base makes the next render with a real size a whole one.
        m_pixChart = QPixmap();
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        m_pLastState.reset();
        m_pixBase = QPixmap();
        m_bBaseValid = false;
        return;
    }
    // Margins are read afresh here, so a changed margin takes effect at the next render;
    // renderState() below reads the resulting plot rectangle.
    UpdatePlotRect();

    // When the first layer covers the view opaquely, what lies beneath never shows: an opaque pixmap then
    // needs no clearing, reaches the screen as a plain copy, and the view's background need not be filled.
    ChartStyleOption option = StyleOption();
    const ChartSeries *pFirst = SeriesAt(0);
    const bool bOpaque = pFirst && pFirst->CoversViewOpaquely(option);
    auto pState = std::make_unique<RenderState>(renderState(option, bOpaque));
    const int iFirstMoving = firstMovingPart();
    // The short way needs an unchanged snapshot, at least one moving part and a pixmap that still
    // fits. Without moving parts firstMovingPart() equals SeriesCount(), so each request is then a
    // whole render.
    if (m_pLastState && *m_pLastState == *pState && iFirstMoving < SeriesCount() && m_pixChart.size() == size()) {
        renderMovingParts(option, iFirstMoving);
        return;
    }

    // The pixmap of the last render is reused; a copy held elsewhere makes the painter detach it. Clearing to
    // transparent gives it an alpha channel, which a new pixmap lacks.
    if (m_pixChart.size() != size() || (bOpaque && m_pixChart.hasAlphaChannel())) {
        m_pixChart = QPixmap(size());
    }
    // The pixmap is asked again instead of relying on bOpaque alone, so clearing is skipped only
    // when it really has no alpha channel.
    const bool bPlainCopy = bOpaque && !m_pixChart.hasAlphaChannel();
    if (!bPlainCopy) {
        m_pixChart.fill(Qt::transparent);
    }
    // The attribute tells Qt that paintEvent() covers every pixel, so Qt stops filling the
    // background first. It has to be withdrawn as soon as the pixmap can be transparent, or stale
    // pixels would show through.
    setAttribute(Qt::WA_OpaquePaintEvent, bPlainCopy);

    QPainter painter;
    beginPainting(painter, &m_pixChart);
    DrawChart(&painter);
    // Measured while the painter is still active, because Footprint() takes one. The next partial
    // render uses this region to erase the moving parts from where they are now.
    m_regionMoving = movingFootprint(painter, option, iFirstMoving);
    painter.end();
    m_pLastState = std::move(pState);
    // The layers beneath may have changed, so the kept picture is stale; it is rebuilt only if a
    // partial render follows.
    m_bBaseValid = false;

    update();
}

// Only the moving parts changed: the picture beneath them is put back where they were and where they are, and
// every layer from the first moving part on is drawn there again.
void ChartView::renderMovingParts(ChartStyleOption &option, int iFirstMoving)
{
    QPainter painter;
    beginPainting(painter, &m_pixChart);
    // If a line moves from x 100 to x 110, the damage is both strips: the old one to erase and the
    // new one to draw. Parts outside the view are clipped off.
    const QRegion regionNow = movingFootprint(painter, option, iFirstMoving);
    const QRegion damage = (regionNow | m_regionMoving) & rect();
    // Stored before the early return, so the region stays right even when nothing visible has to
    // be drawn.
    m_regionMoving = regionNow;
    if (damage.isEmpty())
        return;

    // Built on the first partial render after a whole one, so a run of whole renders never pays
    // for it.
    if (!m_bBaseValid) {
        // The base needs the same kind of alpha channel as the chart pixmap, because its pixels
        // replace the chart's one to one.
        if (m_pixBase.size() != size() || m_pixBase.hasAlphaChannel() != m_pixChart.hasAlphaChannel())
            m_pixBase = QPixmap(size());
        if (m_pixChart.hasAlphaChannel())
            m_pixBase.fill(Qt::transparent);
        QPainter basePainter;
        beginPainting(basePainter, &m_pixBase);
        PaintLayers(&basePainter, &option, 0, iFirstMoving);
        m_bBaseValid = true;
    }
    // The clip confines both the restoring and the redrawing to the damage; pixels outside it are
    // already right.
    painter.setClipRegion(damage);
    // Source mode replaces pixels together with their alpha. Drawn normally, a transparent spot of
    // the base would leave the old moving part visible.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, m_pixBase);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Runs to the last layer, not just over the moving parts, because still layers above them were
    // wiped from the damage as well.
    PaintLayers(&painter, &option, iFirstMoving, SeriesCount(), &damage);
    painter.end();
    update(damage);
}

// Gives the chart and base pixmaps the same starting pen, background and font, so layers look
// alike in both. The settings follow begin(), which resets the painter. Palette and font are part
// of RenderState for this reason.
void ChartView::beginPainting(QPainter &painter, QPaintDevice *pDevice)
{
    painter.begin(pDevice);
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.setFont(font());
}

ChartView::RenderState ChartView::renderState(const ChartStyleOption &option, bool bOpaque) const
{
    RenderState state;
    state.size = size();
    state.rcPlot = GetPlotRect();
    m_axisX.GetRange(state.dMinX, state.dMaxX);
    m_axisY.GetRange(state.dMinY, state.dMaxY);
    state.bOpaque = bOpaque;
    state.brushText = palette().brush(foregroundRole());
    state.brushBackground = palette().brush(backgroundRole());
    state.font = font();
    state.option = option;
    state.layers.reserve(SeriesCount());
    // A moving part is entered with revision 0, so its own changes leave the snapshot equal and
    // the short way open.
    for (const ChartSeries *pSeries : m_listSeries)
        state.layers.append({pSeries, pSeries->IsMovingPart() ? 0 : pSeries->Revision()});
    return state;
}

// Returns the number of layers when none moves, which serves callers as an empty range. For still,
// still, moving, still the result is 2.
int ChartView::firstMovingPart() const
{
    for (int i = 0; i < m_listSeries.size(); ++i) {
        if (m_listSeries.at(i)->IsMovingPart())
            return i;
    }
    return m_listSeries.size();
}

// Still layers above the first moving part are skipped: they are redrawn inside the damage but do
// not enlarge it.
QRegion ChartView::movingFootprint(QPainter &painter, const ChartStyleOption &option, int iFirstMoving) const
{
    QRegion region;
    for (int i = iFirstMoving; i < m_listSeries.size(); ++i) {
        if (m_listSeries.at(i)->IsMovingPart())
            region += m_listSeries.at(i)->Footprint(painter, option);
    }
    return region;
}

// Render() comes through here only for a whole render; renderMovingParts() calls PaintLayers()
// itself.
void ChartView::DrawChart(QPainter *pPainter)
{
    ChartStyleOption option = StyleOption();
    Paint(pPainter, &option);
}

ChartStyleOption ChartView::StyleOption()
{
    ChartStyleOption option;
    // Called first, so the view's own seven colours win over whatever the subclass put into those
    // fields.
    FillStyleOption(&option);
    option.m_colorAxisName = m_colorAxisName;
    option.m_colorAxisText = m_colorAxisText;
    option.m_colorAxisSmallText = m_colorAxisSmallText;
    option.m_colorScaleLine = m_colorScaleLine;
    option.m_colorMouseText = m_colorMouseText;
    option.m_colorTag = m_colorTag;
    option.m_colorMidLine = m_colorMidLine;
    return option;
}

void ChartView::DrawMidLine(QPainter *pPainter)
{
    if (!m_bShowMidLine) {
        return;
    }
    const QRect rcPlot = GetPlotRect();
    // Integer division rounds down: a view 200 wide with margins of 9 has a plot from 9 to 190,
    // which puts the line at x 99.
    const int x = (rcPlot.left() + rcPlot.right()) / 2;
    pPainter->setPen(QPen(QBrush(m_colorMidLine), kMidLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    pPainter->drawLine(x, kMidLineTop, x, GetPlotHeight());
}

void ChartView::SetCurrentTime(const QDateTime &t)
{
    if (t.date() != m_dtCurrent.date()) {
        // A slot may delete the view, hence the guard. During the signal CurrentTime() still
        // returns the old time, so a slot can compare the two dates.
        const QPointer<ChartView> guard(this);
        emit SignalCalendarDateChanged(t.date());
        if (!guard) {
            return;
        }
    }
    m_dtCurrent = t;
    m_pCalendarBtn->setText(t.toString("yyyy/MM/dd hh:mm:ss"));
    // A button without a fixed size was sized when shown, often before it had a time to show.
    const QSize hint = m_pCalendarBtn->sizeHint();
    // The button only grows, so its width does not jump with the digits. One with a fixed size
    // keeps it, as resize() stays within the size limits.
    if (hint.width() > m_pCalendarBtn->width()) {
        m_pCalendarBtn->resize(hint.expandedTo(m_pCalendarBtn->size()));
    }
}

QDateTime ChartView::CurrentTime() const
{
    return m_dtCurrent;
}

void ChartView::SetMidTimeText(const QString &strText)
{
    m_strMidTime = strText;
}

void ChartView::HideCalendarButton(bool bHide)
{
    m_pCalendarBtn->setHidden(bHide);
}

void ChartView::GetMargins(int &iLeft, int &iRight) const
{
    iLeft = m_iLeftMargin;
    iRight = m_iRightMargin;
}

void ChartView::customEvent(QEvent *pEvent)
{
    // Requests that a newer one follows would draw what that one draws anyway.
    const auto *pRequest = dynamic_cast<const RenderRequest *>(pEvent);
    if (pRequest && pRequest->m_uSerial != m_uLastRequest) {
        return;
    }
    Render();
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixChart);
    DrawMidLine(&painter);
}

void ChartView::resizeEvent(QResizeEvent *)
{
    // Rendered at once instead of posted, so the repaint that follows a resize already finds a
    // pixmap of the new size.
    Render();
}

} // namespace vorel
