#pragma once

#include <QLabel>

#include <memory>

namespace vorel {

namespace detail {
class TipWindow;
}

/// The window of vorel::ToolTipForStatus; the twin of vorel::ToolLabel with its own current window.
class CToolLabelForStatus : public QLabel
{
    Q_OBJECT

public:
    CToolLabelForStatus(const QString &strText, QWidget *parent);
    ~CToolLabelForStatus() override;

    /// The current status tip, or null.
    static CToolLabelForStatus *current() { return s_pInstance; }

    void ReuseTip(const QString &strText);
    void RestartExpireTimer();
    void hideTip();
    void hideTipImmediately();
    void setTipRect(QWidget *pWidget, const QRect &rect);
    static int getTipScreen(const QPoint &pos, QWidget *pWidget);
    void placeTip(const QPoint &pos, QWidget *pWidget);
    bool tipChanged(const QPoint &pos, const QString &strText, QObject *pObject);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void timerEvent(QTimerEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    static CToolLabelForStatus *s_pInstance;

    std::unique_ptr<detail::TipWindow> m_pTip;
};

} // namespace vorel
