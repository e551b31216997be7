#pragma once

#include <vorel/Controls/LineEdit.h>

class QMenu;

namespace vorel {

class FancyLineEditPrivate;

/// A line edit with an optional small icon button inside each end of the field.
///
/// A side button shows a pixmap and either opens a menu or reports a click. With auto-hide on it fades in while
/// the field holds text and out when it is empty. The text margins leave room for the visible buttons: the
/// pixmap's width plus 8 pixels on a side whose button is visible (and, for auto-hide, only while there is text).
/// In a right-to-left layout the Left button sits at the right end.
///
/// The buttons are vorel::IconButtons and children of the field. Menus are not owned: a menu that the host
/// deletes is simply forgotten.
class HALVEX_EXPORT FancyLineEdit : public LineEdit
{
    Q_OBJECT

public:
    enum Side : int {
        Left = 0,
        Right = 1,
    };
    Q_ENUM(Side)

    explicit FancyLineEdit(QWidget *parent = nullptr);
    ~FancyLineEdit() override;

    /// A side outside Left and Right is ignored by every setter and reads as empty.
    void SetButtonPixmap(Side side, const QPixmap &pixmap);
    QPixmap ButtonPixmap(Side side) const;

    /// Shows the side button and keeps its margin, or hides it and gives the margin up.
    void SetButtonVisible(Side side, bool bVisible);
    bool IsButtonVisible(Side side) const;

    /// A side with a menu opens it at the cursor on a click instead of emitting the click signals.
    void SetButtonMenu(Side side, QMenu *pMenu);
    QMenu *ButtonMenu(Side side) const;

    /// When on, the side button takes the tab focus and, while it has a menu, opens it on getting the focus and
    /// hands the focus back to the field.
    void SetMenuTabFocusTrigger(Side side, bool bTrigger);
    bool HasMenuTabFocusTrigger(Side side) const;

    /// Fades the side button with the presence of text. Auto-hide counts for the margin on the visual right only.
    void SetAutoHideButton(Side side, bool bAutoHide);
    bool HasAutoHideButton(Side side) const;

    /// The tool tip of the side button. An auto-hide button shows it only while there is text.
    void SetButtonToolTip(Side side, const QString &strTip);
    void SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy);

    void UpdateMargins();
    void UpdateButtonPositions();

Q_SIGNALS:
    /// A click on a side button without a menu; then the signal of that side follows.
    void SignalButtonClicked(FancyLineEdit::Side enumSide);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void OnCheckButtons(QString strText);
    void OnIconClicked();

private:
    friend class FancyLineEditPrivate;

    FancyLineEditPrivate *d = nullptr;
    /// The text when the auto-hide buttons were last switched.
    QString m_strOldText;
    QString m_strButtonToolTip;
};

} // namespace vorel
