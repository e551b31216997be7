#pragma once

#include <vorel/Export.h>

#include <QSlider>

namespace vorel {

/// A slider whose handle jumps to where the groove is clicked, and which reports a change once per release.
///
/// A press on the groove with a page-setting button (the left one in most styles) centres the handle on the
/// click at once; a press on the handle drags it as usual. Presses while other buttons are held are ignored.
/// With SetToolTipVisible(true) the value is shown as a library tool tip while the pointer is over the slider,
/// once the event loop runs after each change.
class HALVEX_EXPORT Slider : public QSlider
{
    Q_OBJECT

public:
    /// A vertical slider.
    explicit Slider(QWidget *parent = nullptr);
    explicit Slider(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~Slider() override;

    /// Off by default.
    void SetToolTipVisible(bool visible);

Q_SIGNALS:
    /// On a mouse release, when the value differs from what it was at the last accepted press.
    void SignalValueChangedReleased(int iValue);

protected Q_SLOTS:
    /// Shows the value's text as a tool tip if tips are on and the pointer is over the slider.
    virtual void OnShowToolTip(int iValue);

protected:
    /// The point's coordinate along the slider's axis.
    int GetPick(const QPoint &pt) const;
    /// The value at a pixel position along the axis, as the style maps it.
    int PixelPosToRangeValue(int pos) const;
    /// Shows the text at the cursor when tips are on and the pointer is over the slider.
    void ShowTipText(const QString &strText);

    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;

private:
    bool m_bToolTipVisible = false;
    int m_iPressValue = -1;
};

} // namespace vorel
