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

} // namespace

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
    setMouseTracking(true);
    setAutoFillBackground(true);

    m_pZoomInBtn->setObjectName("ZoomInBtn");
    m_pZoomOutBtn->setObjectName("ZoomOutBtn");
    m_pCalendarBtn->setObjectName("CalendarBtn");
    m_pCalendarBtn->setIcon(QIcon(kCalendarIcon));
    m_pCalendarBtn->setIconSize(QSize(kCalendarIconSide, kCalendarIconSide));

    connect(m_pZoomInBtn, &QAbstractButton::pressed, this, &ChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QAbstractButton::pressed, this, &ChartView::SignalZoomOut);
}

ChartView::~ChartView() = default;

void ChartView::PostRender()
{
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
        m_pixChart = QPixmap();
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        return;
    }
    UpdatePlotRect();

    // When the first layer covers the view opaquely, what lies beneath never shows: an opaque pixmap then
    // needs no clearing, reaches the screen as a plain copy, and the view's background need not be filled.
    const ChartSeries *pFirst = SeriesAt(0);
    const bool bOpaque = pFirst && pFirst->CoversViewOpaquely(styleOption());
    // The pixmap of the last render is reused; a copy held elsewhere makes the painter detach it. Clearing to
    // transparent gives it an alpha channel, which a new pixmap lacks.
    if (m_pixChart.size() != size() || (bOpaque && m_pixChart.hasAlphaChannel())) {
        m_pixChart = QPixmap(size());
    }
    const bool bPlainCopy = bOpaque && !m_pixChart.hasAlphaChannel();
    if (!bPlainCopy) {
        m_pixChart.fill(Qt::transparent);
    }
    setAttribute(Qt::WA_OpaquePaintEvent, bPlainCopy);

    QPainter painter(&m_pixChart);
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.setFont(font());
    DrawChart(&painter);
    painter.end();

    update();
}

void ChartView::DrawChart(QPainter *pPainter)
{
    ChartStyleOption option = styleOption();
    Paint(pPainter, &option);
}

ChartStyleOption ChartView::styleOption()
{
    ChartStyleOption option;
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
    const int x = (rcPlot.left() + rcPlot.right()) / 2;
    pPainter->setPen(QPen(QBrush(m_colorMidLine), kMidLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    pPainter->drawLine(x, kMidLineTop, x, GetPlotHeight());
}

void ChartView::SetCurrentTime(const QDateTime &t)
{
    if (t.date() != m_dtCurrent.date()) {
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
    Render();
}

} // namespace vorel
