/*
 * A frameless dialog with its own title bar, an exchangeable centre widget and a bottom bar with
 * confirm and cancel buttons. Title bar clicks are relayed as signals of the dialog and, unless
 * switched off, also minimize, maximize or close it. The centre is either made on demand by
 * getSetupUiWidget() or handed over through setCenterWidget(); the first one replaces the form's
 * placeholder label for good. Moving and resizing are left to a FrameResizer.
 */
#include <vorel/Dialogs/BaseDialog.h>

#include "Windows/FrameResizer.h"
#include "Windows/ShowAndEnable.h"
#include "ui_BaseDialog.h"

#include <vorel/Common/ShareTools.h>
#include <vorel/Common/Widget.h>
#include <vorel/Windows/BaseTitle.h>

namespace vorel {
namespace {

const char *const g_szPlainTemplate =
    "<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt;\">%1</span></p></body></html>";
const char *const g_szBoldTemplate = "<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt; "
                                     "font-weight:600;\">%1</span></p></body></html>";

/// Connects the title's signal to the action, or disconnects it. A connected action is never connected twice.
template <typename Action>
void switchAction(QMetaObject::Connection &connection, bool bEnable, BaseTitle *pTitle, void (BaseTitle::*signal)(),
                  BaseDialog *pDialog, Action action)
{
    // Only the default action is switched; the relay to the dialog's own signal stays connected.
    if (!bEnable) {
        QObject::disconnect(connection);
        // An empty handle reads as false, which the next enable and the isEnabled getters go by.
        connection = {};
    } else if (!connection) {
        connection = QObject::connect(pTitle, signal, pDialog, action);
    }
}

} // namespace

// Form is defined here, so the destructor, which frees m_pForm, has to stay below it in this file.
struct BaseDialog::Form : Ui::BaseDialog
{
};

// Shows all five title buttons and both bottom buttons.
BaseDialog::BaseDialog(QWidget *parent)
    : BaseDialog(true, true, true, true, true, true, true, parent)
{}

BaseDialog::BaseDialog(bool appButton, bool optionButton, bool minButton, bool maxButton, bool closeButton,
                       bool confirmButton, bool cancelButton, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(this);
    // Made after setupUi(), which creates the layout it goes into, and before initUI(), which
    // connects to it.
    m_pTitle = new BaseTitle(appButton, optionButton, minButton, maxButton, closeButton, this);
    m_pForm->titleLayout->addWidget(m_pTitle);
    detail::showAndEnable(m_pForm->btnConfirm, confirmButton);
    detail::showAndEnable(m_pForm->btnCancel, cancelButton);
    initUI();
}

BaseDialog::~BaseDialog()
{
    ShareTools::clearLayout() << m_pForm->BorderLayout << m_pForm->layoutMyBtns;
    delete m_pTitle;
    // True only for a centre made by getSetupUiWidget(); one handed over by the host is not
    // deleted by this line.
    if (m_bOwnsCentre)
        delete m_pCentre;
}

void BaseDialog::initUI()
{
    // The relays come first, so that the dialog's signal always precedes the default action.
    connect(m_pTitle, &BaseTitle::signalAppButtonClicked, this, &BaseDialog::signalAppButtonClicked);
    connect(m_pTitle, &BaseTitle::signalOptionButtonClicked, this, &BaseDialog::signalOptionButtonClicked);
    connect(m_pTitle, &BaseTitle::signalMinButtonClicked, this, &BaseDialog::signalMinButtonClicked);
    connect(m_pTitle, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::signalMaxButtonClicked);
    connect(m_pTitle, &BaseTitle::signalCloseButtonClicked, this, &BaseDialog::signalCloseButtonClicked);

    connect(m_pForm->btnConfirm, &QPushButton::clicked, this, &BaseDialog::onConfirmButtonClicked);
    connect(m_pForm->btnCancel, &QPushButton::clicked, this, &BaseDialog::onCancelButtonClicked);

    setMinBtnBehavior(true);
    setMaxBtnBehavior(true);
    setCloseBtnBehavior(true);

    m_pResizer = std::make_unique<detail::FrameResizer>(this);
}

QWidget *BaseDialog::getSetupUiWidget()
{
    // Later calls return the same widget, and a centre set by the host is returned as it is.
    if (!m_pCentre) {
        installCentre(new Widget(m_pForm->mainBorder));
        // Set after installCentre(), which leaves the flag to its callers.
        m_bOwnsCentre = true;
    }
    return m_pCentre;
}

void BaseDialog::setCenterWidget(QWidget *widget)
{
    // Setting the present centre again must stop here, or it would be deleted below and then
    // installed.
    if (widget && widget == m_pCentre)
        return;
    QWidget *pOld = m_pCentre;
    // Out of the old centre before that goes.
    if (widget && pOld && pOld->isAncestorOf(widget))
        widget->setParent(m_pForm->mainBorder);
    // Both members are reset before the delete, so that code running during it finds no centre.
    m_pCentre = nullptr;
    m_bOwnsCentre = false;
    ShareTools::clearLayout(m_pForm->BorderLayout);
    // The former centre is deleted whoever made it, so the host must not use it afterwards.
    delete pOld;
    // With null the centre stays empty, and the next getSetupUiWidget() makes a new one.
    installCentre(widget);
}

void BaseDialog::installCentre(QWidget *pWidget)
{
    ShareTools::clearLayout(m_pForm->BorderLayout);
    delete m_pForm->m_labelNULL;
    // From now on setDefaultText() finds no label and does nothing; a second delete of null is
    // harmless.
    m_pForm->m_labelNULL = nullptr;
    if (pWidget)
        m_pForm->BorderLayout->addWidget(pWidget);
    m_pCentre = pWidget;
}

QPushButton *BaseDialog::getConfirmButtom()
{
    return m_pForm->btnConfirm;
}

QPushButton *BaseDialog::getCancelButtom()
{
    return m_pForm->btnCancel;
}

QWidget *BaseDialog::getBottomWidget()
{
    return m_pForm->m_BaseDialogBottom;
}

QHBoxLayout *BaseDialog::getBottomLayout()
{
    return m_pForm->horizontalLayout;
}

BaseTitle *BaseDialog::baseTitle()
{
    return m_pTitle;
}

void BaseDialog::setConfirmButtonVisible(bool bVisible)
{
    detail::showAndEnable(m_pForm->btnConfirm, bVisible);
}

void BaseDialog::setCancelButtonVisible(bool bVisible)
{
    detail::showAndEnable(m_pForm->btnCancel, bVisible);
}

void BaseDialog::setCloseButtonVisible(bool bVisible)
{
    m_pTitle->setCloseButtonShow(bVisible);
}

void BaseDialog::setConfirmButtonEnable(bool bEnable)
{
    m_pForm->btnConfirm->setEnabled(bEnable);
}

void BaseDialog::setCancelButtonEnable(bool bEnable)
{
    m_pForm->btnCancel->setEnabled(bEnable);
}

void BaseDialog::setConfirmButtonBehavior(bool bAccept)
{
    // When true, a click calls accept() and signalConfirmButtonClicked() is not emitted.
    m_bConfirmAccepts = bAccept;
}

void BaseDialog::setCancelButtonBehavior(bool bClose)
{
    // Decides only whether a click closes the dialog; signalCancelButtonClicked() is emitted
    // either way.
    m_bCancelCloses = bClose;
}

void BaseDialog::setMinBtnBehavior(bool bEnable)
{
    switchAction(m_connMin, bEnable, m_pTitle, &BaseTitle::signalMinButtonClicked, this, &BaseDialog::showMinimized);
}

void BaseDialog::setMaxBtnBehavior(bool bEnable)
{
    switchAction(m_connMax, bEnable, m_pTitle, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::restoreWindow);
}

void BaseDialog::setCloseBtnBehavior(bool bEnable)
{
    switchAction(m_connClose, bEnable, m_pTitle, &BaseTitle::signalCloseButtonClicked, this, &BaseDialog::close);
}

bool BaseDialog::isEnabledMinConnection()
{
    return bool(m_connMin);
}

bool BaseDialog::isEnabledMaxConnection()
{
    return bool(m_connMax);
}

bool BaseDialog::isEnabledCloseConnection()
{
    return bool(m_connClose);
}

bool BaseDialog::isEnabledConfirmConnection()
{
    return m_bConfirmAccepts;
}

bool BaseDialog::isEnabledCancelConnection()
{
    return m_bCancelCloses;
}

QMargins BaseDialog::toplevelContentsMargins()
{
    return m_pForm->verticalLayout_3->contentsMargins();
}

void BaseDialog::SetFixedSize(int width, int height)
{
    // The flags are used because isVisible() is false for every child until the dialog itself is
    // shown.
    const int iTitle = m_bTitleVisible ? m_pTitle->height() : 0;
    const int iBottom = m_bBottomVisible ? m_pForm->m_BaseDialogBottom->height() : 0;
    setFixedSize(width, height);
    // For 400 by 300 with a title of 30, a bottom bar of 50 and margins of 10, the border gets 400
    // by 220 and the centre 380 by 200.
    m_pForm->mainBorder->setFixedSize(width, height - iBottom - iTitle);
    if (m_pCentre) {
        // Sizes are worked out once, at this call. Margins, bar heights, bar visibility and the
        // centre should be set before it, since later changes do not adjust them.
        const QMargins margins = m_pForm->BorderLayout->contentsMargins();
        m_pCentre->setFixedSize(width - margins.left() - margins.right(),
                                height - iTitle - iBottom - margins.top() - margins.bottom());
    }
}

void BaseDialog::SetFixedSize(const QSize &size)
{
    SetFixedSize(size.width(), size.height());
}

void BaseDialog::addTitleButton(QAbstractButton *btn)
{
    m_pTitle->addCustomButton(btn);
}

void BaseDialog::addBottomBarButton(QAbstractButton *btn)
{
    if (btn)
        m_pForm->layoutMyBtns->addWidget(btn);
}

// Changes what the buttons do, not whether they are shown.
void BaseDialog::setEnableDefaultConnections(bool enableMin, bool enableMax, bool enableClose, bool enableConfirm,
                                             bool enableCancel)
{
    setMinBtnBehavior(enableMin);
    setMaxBtnBehavior(enableMax);
    setCloseBtnBehavior(enableClose);
    m_bConfirmAccepts = enableConfirm;
    m_bCancelCloses = enableCancel;
}

void BaseDialog::setTitle(QString title)
{
    m_pTitle->setTitle(title);
    // The frameless window draws no system title, but the system still uses this one, for example
    // in the task bar.
    setWindowTitle(title);
}

void BaseDialog::setDefaultText(QString text, int fontSize, bool blod)
{
    if (m_pForm->m_labelNULL) {
        // One pass, so that a "%2" in the text stays as it is.
        m_pForm->m_labelNULL->setText(
            QString(blod ? g_szBoldTemplate : g_szPlainTemplate).arg(text, QString::number(fontSize)));
    }
}

void BaseDialog::setDefaultText(QString text)
{
    // The text goes in as it is, without the centring and font size of the other overload.
    if (m_pForm->m_labelNULL)
        m_pForm->m_labelNULL->setText(text);
}

void BaseDialog::setConfirmButtonText(QString text)
{
    m_pForm->btnConfirm->setText(text);
}

void BaseDialog::setCancelButtonText(QString text)
{
    m_pForm->btnCancel->setText(text);
}

void BaseDialog::setBottomBarHeight(int height)
{
    m_pForm->m_BaseDialogBottom->setFixedHeight(height);
}

void BaseDialog::setBottomVisible(bool value)
{
    m_pForm->m_BaseDialogBottom->setVisible(value);
    // Kept for SetFixedSize(), which leaves out a hidden bar's height.
    m_bBottomVisible = value;
}

void BaseDialog::setTitleVisible(bool value)
{
    m_pTitle->setVisible(value);
    m_bTitleVisible = value;
}

void BaseDialog::onConfirmButtonClicked()
{
    // Either accept() or the signal, not both: with the default action on, the host learns of the
    // click through accepted().
    if (m_bConfirmAccepts)
        accept();
    else
        emit signalConfirmButtonClicked();
}

void BaseDialog::onCancelButtonClicked()
{
    // For a visible dialog close() leads to reject(), and a slot of rejected() may delete the
    // dialog.
    const QPointer<BaseDialog> pAlive(this);
    if (m_bCancelCloses)
        close();
    // Emitted after the closing, so a slot of this signal may find the dialog already hidden.
    if (pAlive)
        emit signalCancelButtonClicked();
}

void BaseDialog::setCenterMargin(int margin)
{
    m_pForm->BorderLayout->setContentsMargins(margin, margin, margin, margin);
}

void BaseDialog::setCenterMargins(int leftMargin, int topMargin, int rightMargin, int bottomMargin)
{
    m_pForm->BorderLayout->setContentsMargins(leftMargin, topMargin, rightMargin, bottomMargin);
}

void BaseDialog::setWindowAtrrib(bool move, bool resize)
{
    m_pResizer->setMovingEnabled(move);
    m_pResizer->setResizingEnabled(resize);
}

void BaseDialog::setResizeAtrrib(bool canResize)
{
    // Only stored: the grip is placed by it at the next resize event.
    m_bResizeAttribute = canResize;
}

void BaseDialog::resizeEvent(QResizeEvent *event)
{
    // The resizer is made at the end of initUI(), so a resize event before that finds it null.
    if (m_pResizer)
        m_pResizer->placeGrip(m_bResizeAttribute);
    QDialog::resizeEvent(event);
}

// Toggles between maximized and normal; it is the default action of the title's max button.
void BaseDialog::restoreWindow()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

} // namespace vorel
