#pragma once

#include <vorel/Export.h>

#include <QBasicTimer>
#include <QToolButton>

namespace vorel {

/// The tool button that the library's widgets use in place of a bare QToolButton.
///
/// It can refuse clicks that follow each other too closely: with the click-interval guard on, a release that
/// reaches the button starts the interval, and presses and releases during it are swallowed, so at most one
/// clicked() comes per interval. The guard is off at first, and then the button behaves as a plain QToolButton.
/// It can also show a tool tip of its own that overrides the toolTip property, and exposes `visible` as a
/// property.
class HALVEX_EXPORT ToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible STORED true DESIGNABLE true SCRIPTABLE true)

public:
    explicit ToolButton(QWidget *parent = nullptr);
    ~ToolButton() override;

    void SetClickIntervalEnable(bool enable);
    /// In milliseconds, 0 at first; applies from the next click on.
    void SetClickInterval(int msec);

    /// Shown instead of toolTip() when the pointer rests on the button; an empty text switches it off.
    void setCustomToolTip(const QString &text);

protected:
    bool event(QEvent *pEvent) override;
    void timerEvent(QTimerEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;

private:
    bool isGuarding() const;

    QBasicTimer m_clickTimer;
    bool m_bClickIntervalEnabled = false;
    int m_iClickInterval = 0;
    QString m_strCustomToolTip;
};

} // namespace vorel
