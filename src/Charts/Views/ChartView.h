#pragma once

#include "Charts/Engine/AxisPanel.h"

#include <QDateTime>
#include <QFrame>
#include <QPixmap>
#include <QRegion>

#include <memory>

namespace vorel {

class ChartStyleOption;
class PushButton;
class ToolButton;

/// The widget in which a time line's chart is seen: a frame that is at the same time the chart's axis panel.
///
/// A render lays out the plot rectangle from the view's size, draws every layer into an off-screen pixmap of
/// the view's size and schedules a repaint; a repaint only copies that pixmap and draws the mid line over it.
/// The pixmap starts transparent, so the view's own background (palette or style sheet) shows wherever no
/// layer paints; when the first layer covers the whole view with opaque paint, the pixmap is opaque instead
/// and the view paints without its background, the same pixels for less work. When only the moving parts changed
/// since the last render (the play lines, the time under the mouse, the marquee: layers whose IsMovingPart() holds),
/// a render redraws just the strips where they were and where they are, over a picture of the layers beneath them
/// that is kept until a layer, the axes, the size or the style changes; the pixels are those of a whole render,
/// and each render still happens once per request. Nothing re-renders by itself: owners
/// change layers or the axis range, then ask for a render with PostRender(). A resize renders at once. Of several
/// renders requested before the event loop runs only the last one draws, because it already shows every change; each
/// request is still posted and delivered as a QEvent::User event. Any other custom event sent or posted to the view
/// renders it unconditionally.
///
/// Style-sheet hooks: the Q_PROPERTY colours below (qproperty-m_colorAxisName and so on) and the object names
/// "ZoomInBtn", "ZoomOutBtn" and "CalendarBtn" of the buttons. Writing a colour shows at the next render.
/// The view owns its buttons and, as a panel, its layers. The time lines write the margins, the mid-time text
/// and the buttons directly, which is why those members are open.
class ChartView : public QFrame, public AxisPanel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorAxisName MEMBER m_colorAxisName)
    Q_PROPERTY(QColor m_colorAxisText MEMBER m_colorAxisText)
    Q_PROPERTY(QColor m_colorAxisSmallText MEMBER m_colorAxisSmallText)
    Q_PROPERTY(QColor m_colorScaleLine MEMBER m_colorScaleLine)
    Q_PROPERTY(QColor m_colorMidLineTimeText MEMBER m_colorMidLineTimeText)
    Q_PROPERTY(bool m_bShowMidLine MEMBER m_bShowMidLine)
    Q_PROPERTY(QColor m_colorMidLine MEMBER m_colorMidLine)
    Q_PROPERTY(QColor m_colorMouseText MEMBER m_colorMouseText)
    Q_PROPERTY(QColor m_colorTag MEMBER m_colorTag)

public:
    explicit ChartView(QWidget *parent = nullptr);
    ~ChartView() override;

    /// Asks for a render once the event loop runs, by posting a QEvent::User event to the view.
    void PostRender();

    /// Plot rectangle (left margin, 0) to (width - 1 - right margin, height - 3); view rectangle = rect().
    void UpdatePlotRect();

    /// Draws the chart into a pixmap of the view's size, cleared to transparent unless the first layer covers
    /// it opaquely, then schedules a repaint. An empty view is left with a null pixmap and shows nothing.
    virtual void Render();
    /// A subclass adds its own colours, pixmaps and flags to the option of a render.
    virtual void FillStyleOption(ChartStyleOption *pOption) = 0;
    /// Builds the option of one render (the subclass's part, then the view's colours) and paints the panel.
    virtual void DrawChart(QPainter *pPainter);
    /// The option of a render: the subclass's part, then the view's colours.
    ChartStyleOption StyleOption();
    /// A 2-pixel line in m_colorMidLine at the plot's centre, from y 31 to the plot height, while
    /// m_bShowMidLine is set. Drawn over the rendered pixmap on screen, never into it.
    virtual void DrawMidLine(QPainter *pPainter);

    /// Emits SignalCalendarDateChanged first when the date differs from the current one (a null time's date
    /// differs from every date); the calendar button shows the time as "yyyy/MM/dd hh:mm:ss".
    void SetCurrentTime(const QDateTime &t);
    /// Null until SetCurrentTime().
    QDateTime CurrentTime() const;
    void SetMidTimeText(const QString &strText);
    void HideCalendarButton(bool bHide);
    void GetMargins(int &iLeft, int &iRight) const;

    int m_iLeftMargin = 9;
    int m_iRightMargin = 9;
    /// The time at the mid line, "yyyy-MM-dd hh:mm:ss", written by the time lines; the view never draws it.
    QString m_strMidTime;
    ToolButton *m_pZoomInBtn = nullptr;
    ToolButton *m_pZoomOutBtn = nullptr;
    /// Shows the current time; its clicked() is not connected to SignalCalendarBtnClicked.
    PushButton *m_pCalendarBtn = nullptr;
    /// The last render, the size of the view.
    QPixmap m_pixChart;
    QDateTime m_dtCurrent;

    QColor m_colorAxisName = QColor(114, 114, 114);
    QColor m_colorAxisText = QColor(150, 150, 150);
    QColor m_colorAxisSmallText = QColor(81, 81, 81);
    QColor m_colorScaleLine = QColor(114, 114, 114);
    QColor m_colorMidLineTimeText = Qt::white; ///< no drawing reads it
    /// The multi-channel time line also keeps its synchronised-time flag here.
    bool m_bShowMidLine = true;
    QColor m_colorMidLine = Qt::yellow;
    QColor m_colorMouseText = Qt::white;
    QColor m_colorTag = QColor(131, 131, 131);

Q_SIGNALS:
    /// The zoom-in button was pressed.
    void SignalZoomIn();
    /// The zoom-out button was pressed.
    void SignalZoomOut();
    /// Declared for the time lines; the view never emits it, nor the three signals after it.
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();
    void SignalCalendarBtnClicked();
    /// From SetCurrentTime(), before the time changes.
    void SignalCalendarDateChanged(QDate dtDate);

protected:
    void customEvent(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    class RenderRequest;
    struct RenderState;

    RenderState renderState(const ChartStyleOption &option, bool bOpaque) const;
    int firstMovingPart() const;
    void beginPainting(QPainter &painter, QPaintDevice *pDevice);
    QRegion movingFootprint(QPainter &painter, const ChartStyleOption &option, int iFirstMoving) const;
    void renderMovingParts(ChartStyleOption &option, int iFirstMoving);

    /// Serial number of the newest request of PostRender(); only its arrival renders.
    quint64 m_uLastRequest = 0;
    /// What the last render drew from, beside the moving parts; null before the first render.
    std::unique_ptr<RenderState> m_pLastState;
    /// Where the moving parts were drawn by the last render.
    QRegion m_regionMoving;
    /// The layers beneath the first moving part as the last render saw them; made when first needed.
    QPixmap m_pixBase;
    bool m_bBaseValid = false;
};

} // namespace vorel
