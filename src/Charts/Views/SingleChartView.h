#pragma once

#include "Charts/Views/ChartView.h"

namespace vorel {

/// The chart view of the single-channel time line.
///
/// Normal look: margins 24 and 8, zoom buttons (32 x 26) hidden. Maximised look: right margin 100 and the zoom
/// buttons shown beside the plot's right end. The calendar button keeps its place at the top left and shows
/// the current time. The groove and tag images are style-sheet hooks (qproperty-m_pixGroove,
/// qproperty-m_pixTag); writing either renders at once.
class SingleChartView : public ChartView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pixGroove READ GetGroovePixmap WRITE SetGroovePixmap)
    Q_PROPERTY(QPixmap m_pixTag READ GetTagPixmap WRITE SetTagPixmap)

public:
    explicit SingleChartView(QWidget *parent = nullptr);
    ~SingleChartView() override;

    void FillStyleOption(ChartStyleOption *pOption) override;

    /// Zoom-out button at (width + 2 - right margin, 17), the zoom-in button 3 pixels right of it.
    void PlaceZoomButtons();
    /// Margins 24 and 100, buttons placed and shown. Does not render: the caller does.
    void ShowMaxMode();
    /// Margins 24 and 8, buttons placed and hidden. Does not render: the caller does.
    void ShowNormalMode();

    void SetGroovePixmap(const QPixmap &pix);
    QPixmap GetGroovePixmap() const;
    void SetTagPixmap(const QPixmap &pix);
    QPixmap GetTagPixmap() const;

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    QPixmap m_pixGroove;
    QPixmap m_pixTag;
};

} // namespace vorel
