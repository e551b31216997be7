#pragma once

#include <vorel/Common/Widget.h>

#include <QImage>

#include <memory>

class QToolButton;
class QVBoxLayout;

namespace vorel {

/// A checkable tile: a background picture stretched over the whole tile, under a checkable tool button that
/// covers it and whose clicks, presses and releases the tile passes on.
///
/// The button, "m_btnClick", and the widget beneath it, "m_borderWidget", carry no look of their own: the host's
/// style sheet gives the button its transparency and checked mark, for example
/// `#m_btnClick { background: transparent; } #m_btnClick:checked { border: 2px solid orange; }`. Both follow the
/// tile's size, smaller as well as larger. The object name is "CheckWidget" unless one was set before.
class HALVEX_EXPORT CheckWidget : public Widget
{
    Q_OBJECT

public:
    /// 400 by 300, checkable, unchecked, without a picture.
    explicit CheckWidget(QWidget *parent = nullptr);
    ~CheckWidget() override;

    bool isCheckable() const;
    bool isChecked() const;

Q_SIGNALS:
    /// A click of the button, with its new state. setChecked() does not emit it.
    void clicked(bool checked);
    /// Kept for hosts that connect to it by name; nothing emits it. clicked() carries every change by the user.
    void toggle();
    void pressed();
    void released();

public Q_SLOTS:
    /// The picture shows from the next repaint on; call update() to see it at once.
    void setBackgroundImage(QImage image);
    void setChecked(bool checked);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    class BackWidget;
    struct Form;

    std::unique_ptr<Form> m_pForm;
    BackWidget *m_pBackWidget = nullptr;
    QVBoxLayout *m_pButtonLayout = nullptr;
    QToolButton *m_pButton = nullptr;
};

} // namespace vorel
