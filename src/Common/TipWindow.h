#pragma once

#include <QBasicTimer>
#include <QPointer>
#include <QRect>
#include <QString>

class QEvent;
class QLabel;
class QMouseEvent;
class QPalette;
class QTimerEvent;
class QWidget;

namespace vorel::detail {

/// What tells the ordinary tip window from the status one.
struct TipKind
{
    int iExpireMs = 0;              ///< Display time of a text of up to 100 characters.
    bool bRedPen = false;           ///< Whether the panel is drawn with a red pen instead of the default one.
    const char *szRectWarning = ""; ///< Written when a null widget would replace a bound rectangle.
};

/// The behaviour that both tip windows share. Each window owns one and forwards its overrides to it.
class TipWindow
{
public:
    TipWindow(QLabel *pLabel, const TipKind &kind);

    /// The window's set-up after construction: look, event filter, first text.
    void setUp(const QString &strText, const QPalette &palette);

    void reuseTip(const QString &strText);
    void restartExpireTimer();
    void hideTip();
    void hideTipImmediately();
    void setTipRect(QWidget *pWidget, const QRect &rect);
    void placeTip(const QPoint &pos, QWidget *pWidget);
    bool tipChanged(const QPoint &pos, const QString &strText, QObject *pObject) const;

    void filterEvent(QEvent *pEvent);
    /// False for a timer that is not one of the tip's.
    bool handleTimer(QTimerEvent *pEvent);
    void handleMouseMove(QMouseEvent *pEvent);
    void paintPanel();
    void updateMask();

private:
    QLabel *m_pLabel = nullptr;
    TipKind m_kind;
    QBasicTimer m_hideTimer;
    QBasicTimer m_expireTimer;
    // A reused tip may be bound to a widget that is not its parent and dies before it.
    QPointer<QWidget> m_pBoundWidget;
    QRect m_rectTip;
};

/// The screen number that a tip for `pos` and `pWidget` goes on.
int tipScreen(const QPoint &pos, const QWidget *pWidget);

} // namespace vorel::detail
