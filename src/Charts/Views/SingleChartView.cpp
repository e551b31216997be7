/*
 * Adapts ChartView to a normal look and a maximised one, which differ in the right margin and in
 * whether the zoom buttons show. PlaceZoomButtons() derives their position from the view's width
 * and that margin, so it runs after either changes. The groove and tag pixmaps reach the drawing
 * through FillStyleOption().
 */
#include "Charts/Views/SingleChartView.h"

#include "Charts/Engine/ChartStyleOption.h"

#include <vorel/Controls/ToolButton.h>

namespace vorel {

namespace {

constexpr int kLeftMargin = 24;
constexpr int kNormalRightMargin = 8;
constexpr int kMaxRightMargin = 100;
constexpr QSize kZoomButtonSize(32, 26);
constexpr int kZoomButtonTop = 17;
constexpr int kZoomButtonGap = 3;

} // namespace

SingleChartView::SingleChartView(QWidget *parent)
    : ChartView(parent)
{
    m_iLeftMargin = kLeftMargin;
    m_iRightMargin = kNormalRightMargin;
    for (ToolButton *pButton : {m_pZoomInBtn, m_pZoomOutBtn}) {
        pButton->setFixedSize(kZoomButtonSize);
        // Hidden explicitly, so showing the view does not show them along with it.
        pButton->hide();
    }
}

SingleChartView::~SingleChartView() = default;

void SingleChartView::FillStyleOption(ChartStyleOption *pOption)
{
    pOption->m_pixGroove = m_pixGroove;
    pOption->m_pixTag = m_pixTag;
}

void SingleChartView::PlaceZoomButtons()
{
    // At width 800 and margin 100 the plot ends at x 699, zoom-out starts at 702 and zoom-in at
    // 737.
    const int x = width() + 2 - m_iRightMargin;
    m_pZoomOutBtn->move(x, kZoomButtonTop);
    m_pZoomInBtn->move(x + m_pZoomOutBtn->width() + kZoomButtonGap, kZoomButtonTop);
}

void SingleChartView::ShowMaxMode()
{
    m_iLeftMargin = kLeftMargin;
    m_iRightMargin = kMaxRightMargin;
    PlaceZoomButtons();
    m_pZoomOutBtn->show();
    m_pZoomInBtn->show();
}

void SingleChartView::ShowNormalMode()
{
    m_iLeftMargin = kLeftMargin;
    m_iRightMargin = kNormalRightMargin;
    // With a margin of 8 the buttons would lie mostly beyond the right edge, which does not matter
    // while they are hidden.
    PlaceZoomButtons();
    m_pZoomOutBtn->hide();
    m_pZoomInBtn->hide();
}

void SingleChartView::SetGroovePixmap(const QPixmap &pix)
{
    m_pixGroove = pix;
    // A different pixmap has another cacheKey(), so this becomes a whole render.
    Render();
}

QPixmap SingleChartView::GetGroovePixmap() const
{
    return m_pixGroove;
}

void SingleChartView::SetTagPixmap(const QPixmap &pix)
{
    m_pixTag = pix;
    Render();
}

QPixmap SingleChartView::GetTagPixmap() const
{
    return m_pixTag;
}

void SingleChartView::resizeEvent(QResizeEvent *pEvent)
{
    PlaceZoomButtons();
    ChartView::resizeEvent(pEvent);
}

} // namespace vorel
