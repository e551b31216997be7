#pragma once

#include <vorel/Controls/ToolButton.h>

namespace vorel {

/// A ToolButton that reports the pointer entering only once it has rested on the button for 500 ms.
///
/// SignalMouseEnter() comes when the delay ends with the pointer still over the button; leaving before that
/// cancels it. Every leave emits SignalMouseLeave(), also one that no SignalMouseEnter() preceded.
class HALVEX_EXPORT DelayMouseEnterToolButton : public ToolButton
{
    Q_OBJECT

public:
    explicit DelayMouseEnterToolButton(QWidget *parent = nullptr);
    ~DelayMouseEnterToolButton() override;

    /// Whether the global cursor position lies on the button, edges included.
    bool IsMouseIn();

Q_SIGNALS:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void timerEvent(QTimerEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;

private:
    QBasicTimer m_hoverTimer;
    int m_iHoverDelay = 500;
};

} // namespace vorel
