#pragma once

#include <vorel/Controls/ScrollBar.h>

namespace vorel {

class ToolButton;

/// The library's horizontal scroll bar, installed into every scrolling widget of the library.
///
/// It carries two page buttons, "m_pLeftToolButton" and "m_pRightToolButton", kept side by side at its right end
/// at their own sizes. They are hidden when built and the library never shows them; a host that does (through
/// the object names, for example) gets buttons that move the value by one page step, as a click on the groove
/// does. Give it to QAbstractScrollArea::setHorizontalScrollBar(), which takes ownership.
class HALVEX_EXPORT HorScrollBar : public ScrollBar
{
    Q_OBJECT

public:
    explicit HorScrollBar(QWidget *parent = nullptr);
    ~HorScrollBar() override;

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
    void sliderChange(SliderChange change) override;

private Q_SLOTS:
    void OnLeftPageBtnClicked();
    void OnRightPageBtnClicked();

private:
    ToolButton *m_pLeftToolButton = nullptr;
    ToolButton *m_pRightToolButton = nullptr;
};

} // namespace vorel
