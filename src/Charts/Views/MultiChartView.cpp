/*
 * Adapts ChartView to its own margins, button sizes and colours. The constructor and
 * SetShowSimplifyMode() set sizes and margins, resizeEvent() places the buttons from them, and
 * FillStyleOption() hands the current colours and marquee settings to each render.
 */
#include "Charts/Views/MultiChartView.h"

#include "Charts/Engine/ChartStyleOption.h"

#include <vorel/Controls/PushButton.h>
#include <vorel/Controls/ToolButton.h>

namespace vorel {

namespace {

constexpr int kMargin = 15;
constexpr int kSimplifiedRightMargin = 50;
constexpr int kRowHint = 15;
constexpr QSize kZoomButtonSize(17, 16);
constexpr QSize kSimplifiedZoomButtonSize(15, 15);
constexpr QSize kCalendarButtonSize(165, 20);
constexpr int kZoomButtonTop = 4;
constexpr int kCalendarButtonTop = 2;

} // namespace

MultiChartView::MultiChartView(QWidget *parent)
    : ChartView(parent)
{
    setObjectName("MultiChartView");
    m_iLeftMargin = kMargin;
    m_iRightMargin = kMargin;
    m_pZoomInBtn->setFixedSize(kZoomButtonSize);
    m_pZoomOutBtn->setFixedSize(kZoomButtonSize);
    m_pCalendarBtn->setFixedSize(kCalendarButtonSize);
}

MultiChartView::~MultiChartView() = default;

// Read again for each render. These fields also take part in the comparison Render() makes, so
// changing one leads to a whole render.
void MultiChartView::FillStyleOption(ChartStyleOption *pOption)
{
    pOption->m_iRowHint = kRowHint;
    pOption->m_colorTopBackground = m_colorTopBackground;
    pOption->m_colorGridLine = m_colorGridLine;
    pOption->m_colorLeftChartBackground = m_colorLeftChartBackground;
    pOption->m_colorRightChartBackground = m_colorRightChartBackground;
    pOption->m_colorSelectGridLine = m_colorSelectGridLine;
    pOption->m_colorSelectRect = m_colorSelectRect;
    pOption->m_bOpenSelectRect = m_bOpenSelectRect;
    pOption->m_dSelectRectOpacity = m_dSelectRectOpacity;
}

// Neither moves the zoom buttons nor renders: they are placed for their new size at the next
// resizeEvent(), and the wider margin counts from the next render.
void MultiChartView::SetShowSimplifyMode()
{
    setObjectName("SimplifyMultiChartView");
    m_pCalendarBtn->hide();
    m_pZoomInBtn->setFixedSize(kSimplifiedZoomButtonSize);
    m_pZoomOutBtn->setFixedSize(kSimplifiedZoomButtonSize);
    m_bSimplify = true;
    m_iRightMargin = kSimplifiedRightMargin;
}

void MultiChartView::resizeEvent(QResizeEvent *pEvent)
{
    const int w = width();
    const int iZoomInWidth = m_pZoomInBtn->width();
    const int iZoomOutWidth = m_pZoomOutBtn->width();
    // At width 800 with 17-pixel buttons, zoom-in starts at 758 and zoom-out at 779, leaving 4
    // pixels between them and 4 at the edge. The calendar button starts at 317.
    m_pZoomInBtn->move(w - iZoomInWidth - iZoomOutWidth - 8, kZoomButtonTop);
    m_pZoomOutBtn->move(w - iZoomOutWidth - 4, kZoomButtonTop);
    m_pCalendarBtn->move((w - m_pCalendarBtn->width()) / 2, kCalendarButtonTop);
    // The base class renders here; without this call the pixmap would keep the old size.
    ChartView::resizeEvent(pEvent);
}

} // namespace vorel
