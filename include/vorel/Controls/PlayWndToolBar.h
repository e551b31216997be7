#pragma once

#include <vorel/Export.h>

#include <QFrame>
#include <QList>
#include <QPointer>

#include <memory>

namespace Ui {
class PlayWndToolBarUi;
}

namespace vorel {

/// The one-line tool bar that lies over a video play window.
///
/// The host hands over two lists of widgets, usually tool buttons: the left ones are laid out from the left
/// edge, the right ones after a stretch at the right edge. What does not fit goes into an extend popup, opened
/// by the extend button "m_pBtnExtend" at the right end: its top row "m_pFrameExtendTop" takes the right-hand
/// widgets that did not fit, its bottom row "m_pFrameExtendBottom" the left-hand ones. The bar arranges itself
/// when it is shown and when its width changes, never when a list changes; each arrangement reparents every
/// widget to the bar's row or to a popup row. Only the widgets' current widths count in the bar.
///
/// The bar does not own the widgets until it has placed them, and skips any that the host deleted. Leaving
/// the popup for somewhere outside the bar hides the bar as well. The bar is "PlayWndToolBarUi" unless it has
/// a name; everything else comes from style sheets.
class HALVEX_EXPORT PlayWndToolBar : public QFrame
{
    Q_OBJECT

public:
    enum Side : int {
        Left = 0,
        Right = 1,
    };
    Q_ENUM(Side)

    explicit PlayWndToolBar(QWidget *parent = nullptr);
    ~PlayWndToolBar() override;

    /// Replaces both lists.
    void addWidgets(const QList<QWidget *> &left, const QList<QWidget *> &right);
    /// Replaces the list of one side; another value does nothing.
    void addWidgets(vorel::PlayWndToolBar::Side side, const QList<QWidget *> &widgets);
    /// Puts the widget first on the left, or last on the right. A null widget or another side does nothing.
    void addExtraWidgets(vorel::PlayWndToolBar::Side side, QWidget *widget);

    /// Of the layout around the button row; 9, 2, the style's default and 2 at first.
    void setToolBarContentsMargins(int left, int top, int right, int bottom);
    void hideExtendWnd();
    /// Whether the popup is the active window with the cursor inside it.
    bool isMouseEnterExtend();

protected:
    void layoutAll();

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private Q_SLOTS:
    void showExtendWnd();

private:
    /// Where the widgets stop fitting into the bar; an index of -1 when all of them fit.
    struct TurningPoint
    {
        Side side = Left;
        int iIndex = -1;
    };

    TurningPoint getTurningIndex(const QList<QWidget *> &left, const QList<QWidget *> &right);
    void clearRows();
    int fillPopupRow(const QList<QWidget *> &widgets, int iFrom, Side side);

    std::unique_ptr<Ui::PlayWndToolBarUi> m_pUi;
    QFrame *m_pExtendWnd = nullptr;
    int m_iExtendWidth = 0;
    QList<QPointer<QWidget>> m_leftWidgets;
    QList<QPointer<QWidget>> m_rightWidgets;
};

} // namespace vorel
