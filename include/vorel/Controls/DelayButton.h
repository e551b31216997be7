#pragma once

#include <vorel/Controls/PushButton.h>

#include <QBasicTimer>

namespace vorel {

/// A push button that announces a release only after a quiet period.
///
/// Every mouse release (of any button) first goes through QPushButton, so released() and clicked() come at
/// once, and then (re)starts the delay: SignalDelayRelease() follows one response time after the last release.
/// While the button is checked the delay keeps re-arming, and the signal comes at the first tick at which the
/// button is no longer checked.
class HALVEX_EXPORT DelayButton : public PushButton
{
    Q_OBJECT

public:
    explicit DelayButton(QWidget *parent = nullptr);
    explicit DelayButton(const QString &text, QWidget *parent = nullptr);
    DelayButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
    ~DelayButton() override;

    /// The quiet period in milliseconds, 2000 at first. A delay already running keeps its own.
    void SetResponseTime(int msec);

Q_SIGNALS:
    void SignalDelayRelease();

protected:
    void timerEvent(QTimerEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;

private:
    void InitButton();

    QBasicTimer m_delayTimer;
    int m_iResponseTime = 2000;
};

} // namespace vorel
