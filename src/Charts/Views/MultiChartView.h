#pragma once

#include "Charts/Views/ChartView.h"

namespace vorel {

/// The chart view of the multi-channel time line (object name "MultiChartView").
///
/// Margins 15 and 15; zoom buttons (17 x 16) at the top right, the calendar button (165 x 20) centred at the
/// top. The simplified look ("SimplifyMultiChartView", SetShowSimplifyMode) hides the calendar button, shrinks
/// the zoom buttons to 15 x 15 and widens the right margin to 50; there is no way back, and the style sheet's
/// rules for the new name apply when the style next polishes the view.
///
/// Style-sheet hooks: the colour properties below beside those of ChartView. The two chart backgrounds are
/// invalid colours by default, which the background layer paints as opaque black: a host's style sheet is
/// expected to set them.
class MultiChartView : public ChartView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorTopBackground MEMBER m_colorTopBackground)
    Q_PROPERTY(QColor m_colorGridLine MEMBER m_colorGridLine)
    Q_PROPERTY(QColor m_colorLeftChartBackground MEMBER m_colorLeftChartBackground)
    Q_PROPERTY(QColor m_colorRightChartBackground MEMBER m_colorRightChartBackground)
    Q_PROPERTY(QColor m_colorSelectGridLine MEMBER m_colorSelectGridLine)
    Q_PROPERTY(bool m_bOpenSelectRect MEMBER m_bOpenSelectRect)
    Q_PROPERTY(QColor m_colorSelectRect MEMBER m_colorSelectRect)
    Q_PROPERTY(double m_dSelectRectOpacity MEMBER m_dSelectRectOpacity)

public:
    explicit MultiChartView(QWidget *parent = nullptr);
    ~MultiChartView() override;

    /// Row hint 15 and the colours and marquee settings below.
    void FillStyleOption(ChartStyleOption *pOption) override;
    void SetShowSimplifyMode();

    QColor m_colorTopBackground = Qt::black;
    QColor m_colorGridLine = Qt::black; ///< no drawing reads it
    QColor m_colorLeftChartBackground;
    QColor m_colorRightChartBackground;
    QColor m_colorSelectGridLine = Qt::red;
    /// Whether marquee ranges are painted.
    bool m_bOpenSelectRect = false;
    QColor m_colorSelectRect = QColor(84, 90, 93);
    double m_dSelectRectOpacity = 0.7;
    bool m_bSimplify = false;

Q_SIGNALS:
    /// Declared for the multi-channel time line; the view never emits it.
    void SignalFilterBtnClicked();

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
};

} // namespace vorel
