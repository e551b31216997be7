#pragma once

#include <vorel/Common/Widget.h>
#include <vorel/Export.h>

#include <memory>

class QLayout;
class QToolButton;

namespace Ui {
class BuggyLayoutH;
class BuggyLayoutV;
class MenuSpread;
} // namespace Ui

namespace vorel {

class PlaneMenu;
class WidgetAction;

namespace detail {
template <typename T>
class GuardedWidgetList;
} // namespace detail

/// A bar that lays out the host's widgets in a row (or a column) and folds those that do not fit behind a narrow
/// spread button, which drops them down in a popup menu.
///
/// It is a widget, not a QLayout: put it into a layout and hand it the widgets with addSpreadWidget(). It folds
/// again after every resize and change of its list, from the widgets' current sizes; spacing is not counted.
/// Every widget moves between the bar and the popup as room changes, and becomes a child of the one that shows
/// it. The popup is the PlaneMenu "BuggyLayout_m_spreadMenu", showing the widget "BuggyLayout_m_menuSparead";
/// the spread button is "BuggyLayout_spreadBtn_H" or "BuggyLayout_spreadBtn_V", 15 pixels across. Widgets
/// folded into the popup are deleted with the bar; a widget that its owner deletes drops out of the list.
class HALVEX_EXPORT BuggyLayout : public Widget
{
    Q_OBJECT

public:
    explicit BuggyLayout(QWidget *parent = nullptr);
    explicit BuggyLayout(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~BuggyLayout() override;

    /// The row or column of the widgets that fit.
    QLayout *getInLayout() const;
    /// Holds the inner layout, the spread button and a spacer.
    QLayout *getOutLayout() const;
    QToolButton *getSpreadBtn();
    bool containSpreadWidget(QWidget *widget);

public Q_SLOTS:
    /// Spacing between the widgets in the bar.
    void setSpace(int spaceValue);
    /// Spacing between the widget row, the spread button and the spacer.
    void setSpreadSpace(int spaceValue);
    /// Margins around the widgets, in the bar and in the popup alike. 1 on every side at first.
    void setMargin(int leftValue, int topValue, int rightValue, int bottomValue);
    /// Appends the widget, even a second time; null is refused.
    void addSpreadWidget(QWidget *cell);
    /// Takes the first occurrence out of the list; the widget itself stays where it was laid out.
    void removeSpreadWidget(QWidget *cell);
    /// Pops the menu up below the bar (beside it when vertical), shifted by the pop offsets. The spread button
    /// opens the menu by itself; this is for hosts that want to open it elsewhere.
    void onSpread();
    /// The shift of onSpread()'s popup, also taken off the bar's height (or width) for the spread button.
    /// 10 and 10 at first. Nothing is laid out again.
    void setPopOffset(int xOffset, int yOffset);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
    /// The folding pass.
    virtual void updateWidget();

private:
    void initGui();
    QLayout *popupLayout() const;

    std::unique_ptr<Ui::BuggyLayoutH> m_pFormH;
    std::unique_ptr<Ui::BuggyLayoutV> m_pFormV;
    std::unique_ptr<Ui::MenuSpread> m_pFormMenu;
    Widget *m_pMenuContent = nullptr;
    WidgetAction *m_pMenuAction = nullptr;
    PlaneMenu *m_pMenu = nullptr;
    int m_iOrientation = Qt::Horizontal;
    std::unique_ptr<detail::GuardedWidgetList<QWidget>> m_pSpreadWidgets;
    int m_iPopOffsetX = 10;
    int m_iPopOffsetY = 10;
};

} // namespace vorel
