#pragma once

#include <vorel/Export.h>

#include <QDialog>
#include <QPointer>

#include <memory>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;

namespace vorel {

class BaseTitle;

namespace detail {
class FrameResizer;
}

/// The frameless dialog that the library's dialogs derive from: a title bar, a centre area for the subclass's
/// form, and a bottom bar with Confirm and Cancel.
///
/// A subclass builds its form on getSetupUiWidget(), sets its title and chooses its buttons. Each button has a
/// default action that can be switched off, leaving only the signal: Confirm accepts (and signals nothing unless
/// its behaviour is switched off, when it only signals); Cancel closes the dialog and then signals; the title's
/// minimise, maximise and close buttons minimise, maximise or restore through Qt, and close. The dialog's own
/// signal always comes before the default action. A slot may delete the dialog; of QDialog's own signals, only
/// finished, which Qt emits after accepted or rejected.
///
/// The dialog is moved by its title bar and resized by its edges. Style-sheet hooks: "BaseDialog" (unless it
/// had a name), "mainBorder" (the centre), "m_labelNULL" (the placeholder shown until a centre is set),
/// "m_BaseDialogBottom", "btnConfirm", "btnCancel", the title's names (see BaseTitle) and the size grip
/// "ToolMainWindow__Statusbar". The form's texts are translated in the context "BaseDialog".
class HALVEX_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT

public:
    /// Every button shown and enabled.
    explicit BaseDialog(QWidget *parent);
    /// The first five flags choose the title bar's buttons (see BaseTitle), the last two Confirm and Cancel; a
    /// button left out is hidden and disabled.
    BaseDialog(bool appButton = true, bool optionButton = true, bool minButton = true, bool maxButton = true,
               bool closeButton = true, bool confirmButton = true, bool cancelButton = true, QWidget *parent = nullptr);
    ~BaseDialog() override;

    /// The widget to build a form on; created on the first call, which removes the placeholder, and never null.
    /// After setCenterWidget() it is that widget.
    QWidget *getSetupUiWidget();
    /// Makes the widget the centre, in place of the previous one, which is deleted (whoever owned it) unless it
    /// is this one. The widget is taken out of the previous centre first, so it may have been a child of it.
    /// Null only empties the centre. The dialog does not take ownership, but the widget goes with it as its
    /// descendant; a host may delete it at any time.
    void setCenterWidget(QWidget *widget);

    QPushButton *getConfirmButtom();
    QPushButton *getCancelButtom();
    QWidget *getBottomWidget();
    QHBoxLayout *getBottomLayout();
    BaseTitle *baseTitle();

    void setConfirmButtonVisible(bool bVisible);
    void setCancelButtonVisible(bool bVisible);
    /// Also emits the title's signalCloseButtonShowChanged().
    void setCloseButtonVisible(bool bVisible);
    void setConfirmButtonEnable(bool bEnable);
    void setCancelButtonEnable(bool bEnable);

    /// True (the default): Confirm accepts and emits nothing. False: Confirm only emits
    /// signalConfirmButtonClicked() and the dialog stays open.
    void setConfirmButtonBehavior(bool bAccept);
    /// True (the default): Cancel closes the dialog before signalCancelButtonClicked(); false: it only signals.
    void setCancelButtonBehavior(bool bClose);
    /// Connect (true) or disconnect (false) the default actions of the title's buttons. The dialog's
    /// signals fire either way, and switching on twice never doubles an action.
    void setMinBtnBehavior(bool bEnable);
    void setMaxBtnBehavior(bool bEnable);
    void setCloseBtnBehavior(bool bEnable);

    bool isEnabledMinConnection();
    bool isEnabledMaxConnection();
    bool isEnabledCloseConnection();
    bool isEnabledConfirmConnection();
    bool isEnabledCancelConnection();

    /// The one-pixel frame around the three areas, unless changed.
    QMargins toplevelContentsMargins();

    /// Fixes the dialog to the size, and the centre area and the centre widget to what the title bar, the
    /// bottom bar (each by its current height, and only when set visible) and the centre margins leave. The
    /// one-pixel frame is not subtracted.
    void SetFixedSize(int width, int height);
    void SetFixedSize(const QSize &size);

    /// Adds the button to the title bar's custom row.
    void addTitleButton(QAbstractButton *btn);
    /// Adds the button to the bottom bar, left of Confirm and Cancel.
    void addBottomBarButton(QAbstractButton *btn);

Q_SIGNALS:
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();
    /// Only while the Confirm behaviour is off.
    void signalConfirmButtonClicked();
    /// On every Cancel click, after the dialog closed when the Cancel behaviour is on.
    void signalCancelButtonClicked();

public Q_SLOTS:
    void setEnableDefaultConnections(bool enableMin, bool enableMax, bool enableClose, bool enableConfirm,
                                     bool enableCancel);
    /// The title bar's text and the window title.
    void setTitle(QString title);
    /// Centred rich text in the placeholder, in the given point size. Nothing once a centre widget is set.
    void setDefaultText(QString text, int fontSize, bool blod = false);
    /// The placeholder's text as it stands. Nothing once a centre widget is set.
    void setDefaultText(QString text);
    void setConfirmButtonText(QString text);
    void setCancelButtonText(QString text);
    void setBottomBarHeight(int height);
    void setBottomVisible(bool value);
    void setTitleVisible(bool value);
    void onConfirmButtonClicked();
    void onCancelButtonClicked();
    /// The margins around the centre widget; left and right start at 20.
    void setCenterMargin(int margin);
    void setCenterMargins(int leftMargin, int topMargin, int rightMargin, int bottomMargin);
    /// Whether a drag anywhere in the dialog moves it (off at first), and whether its edges resize it (on).
    void setWindowAtrrib(bool move, bool resize);
    /// Whether the size grip stays in the bottom-right corner. A resize while this is false hides the grip for
    /// good, so set it before the dialog is first shown.
    void setResizeAtrrib(bool canResize);

protected:
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    /// Qt's own maximise, not the emulated one of the title bars.
    void restoreWindow();

private:
    struct Form;

    void initUI();
    void installCentre(QWidget *pWidget);

    std::unique_ptr<Form> m_pForm;
    BaseTitle *m_pTitle = nullptr;
    // The default actions of the title's buttons; each is set while its action is connected.
    QMetaObject::Connection m_connMin;
    QMetaObject::Connection m_connMax;
    QMetaObject::Connection m_connClose;
    bool m_bConfirmAccepts = true;
    bool m_bCancelCloses = true;
    bool m_bTitleVisible = true;
    bool m_bBottomVisible = true;
    QPointer<QWidget> m_pCentre;
    bool m_bOwnsCentre = false;
    std::unique_ptr<detail::FrameResizer> m_pResizer;
    bool m_bResizeAttribute = false;
};

} // namespace vorel
