#pragma once

#include <vorel/Controls/ScrollBar.h>

namespace vorel {

class ToolButton;

/// The library's vertical scroll bar, installed into every scrolling widget of the library.
///
/// It carries two page buttons, "m_pPreToolButton" and "m_pNextToolButton", kept one above the other at its
/// bottom end at their own sizes. They are hidden when built and the library never shows them; a host that does
/// gets buttons that move the value by one page step, as a click on the groove does. Give it to
/// QAbstractScrollArea::setVerticalScrollBar(), which takes ownership.
class HALVEX_EXPORT VerScrollBar : public ScrollBar
{
    Q_OBJECT

public:
    explicit VerScrollBar(QWidget *parent = nullptr);
    ~VerScrollBar() override;

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
    void sliderChange(SliderChange change) override;

private Q_SLOTS:
    void OnPrePageBtnClicked();
    void OnNextPageBtnClicked();

private:
    ToolButton *m_pPreToolButton = nullptr;
    ToolButton *m_pNextToolButton = nullptr;
};

} // namespace vorel
