/*
 * Shows text messages in a small always-on-top toast and keeps those that arrive while it is up as
 * pages to turn. The static show function finds or creates the one shared toast, places it and
 * queues the text; queue() fills three parallel lists, and page turns read them through the
 * 1-based current page. Each message added restarts a 3 s timer, whose timeout empties the lists
 * and hides the toast, unless the mouse is over it. The toast object is then reused until it is
 * destroyed with its owner window.
 */
#include <vorel/Dialogs/InformationDlg.h>

#include "Dialogs/InformationForm.h"
#include "Dialogs/ToastWindow.h"

#include <vorel/Common/BrantelEvent.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QPointer>
#include <QTimer>

namespace vorel {
namespace {

constexpr int kStayMs = 3000;
constexpr QSize kToastSize(200, 150);
constexpr int kNoMaximum = 16777215;
const char *const g_szLinkStyle = "background-color:transparent;border:none;color: rgb(255, 255, 255);";

/// The shared general toast. HideInformation() and the destructor need it as much as the show function.
QPointer<InformationDlg> &sharedToast()
{
    // The QPointer turns null when the toast is deleted, which tells the show function to create
    // another one.
    static QPointer<InformationDlg> pToast;
    return pToast;
}

} // namespace

bool InformationDlg::m_bInfoDlgShow = false;

InformationDlg::InformationDlg(QWidget *parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(this);
    m_pForm->m_pLabelPic->hide();
    m_pForm->widget->hide();
    m_pForm->m_pChkPSWTipHide->hide();
    setPageButtons(false, false);

    m_pCloseTimer = new QTimer(this);
    m_pCloseTimer->setSingleShot(true);
    setFixedSize(kToastSize);

    connect(m_pForm->m_pLabelPath, &QTextBrowser::anchorClicked, this, &InformationDlg::OnAnchorClicked);
    connect(m_pCloseTimer, &QTimer::timeout, this, &InformationDlg::OnClose);
    // Queued, so the timer restarts from the event loop after the emitting function has returned,
    // also when OnClose() emits it from the timer's own timeout.
    connect(this, &InformationDlg::SignalReStartTime, this, &InformationDlg::OnReStartTime, Qt::QueuedConnection);
    connect(m_pForm->pHomePageBtn, &QPushButton::clicked, this, &InformationDlg::OnHomePageClicked);
    connect(m_pForm->pPreviousBtn, &QPushButton::clicked, this, &InformationDlg::OnPreviousBtnClicked);
    connect(m_pForm->pNextBtn, &QPushButton::clicked, this, &InformationDlg::OnNextBtnClicked);
    connect(m_pForm->pLastPageBtn, &QPushButton::clicked, this, &InformationDlg::OnLastPageBtnClicked);
    connect(this, &InformationDlg::SignalPageChanged, this, &InformationDlg::OnCurrentPageChanged);
    connect(m_pForm->m_pChkPSWTipHide, &QCheckBox::stateChanged, this, &InformationDlg::OnPSWTipHideChkClicked);
}

// The comparison with the shared pointer still works here, because the QPointer is cleared only
// later, by the base class destructors.
InformationDlg::~InformationDlg()
{
    // Destroyed with its owner window, the general toast is no longer shown.
    if (sharedToast() == this)
        m_bInfoDlgShow = false;
}

void InformationDlg::ShowInformationAtScreenRightBottom(const QString &text, QWidget *parent, bool bOpenExternalLinks,
                                                        bool bChkPSWTipShow, bool bTurnToLast)
{
    QWidget *pOwner = detail::toastOwner(parent);
    QPointer<InformationDlg> &pToast = sharedToast();
    if (!pToast)
        pToast = new InformationDlg(pOwner);
    // Placing may reparent the toast, which hides it, so show() has to follow.
    detail::placeToast(pToast, pOwner, parent);
    pToast->show();
    pToast->queue(text, bOpenExternalLinks, bChkPSWTipShow, bTurnToLast);
}

void InformationDlg::queue(const QString &strText, bool bLink, bool bPasswordTip, bool bTurnToLast)
{
    // An empty list means that the toast starts afresh as page 1 of 1. The link flag must be
    // appended before SetText(), which looks up the flag of the current page.
    if (m_messages.isEmpty()) {
        SetPageChangeVisible(false);
        m_messages = QStringList{strText};
        m_iPageCount = 1;
        m_iCurrentPage = 1;
        setPageLabel();
        SetTextLabelOpenExternalLinks(bLink);
        SetText(strText);
        SetChkPSWTipShow(bPasswordTip);
        m_pForm->m_pChkPSWTipHide->setVisible(bPasswordTip);
        m_bInfoDlgShow = true;
    } else {
        // The same message again says nothing new, and it does not keep the toast any longer either.
        if (strText == m_messages.last() && !m_linkFlags.isEmpty() && m_linkFlags.last() == bLink)
            return;
        SetPageChangeVisible(true);
        SetTextLabelOpenExternalLinks(bLink);
        SetChkPSWTipShow(bPasswordTip);
        m_messages << strText;

        // The new page always lies behind the current one, so forward is possible. From page 1 of
        // 1 without bTurnToLast, the label becomes 1/2 and back stays disabled; with it, turnTo(2)
        // shows 2/2 and disables forward.
        setPageButtons(m_iCurrentPage != 1, true);
        // The box goes with the message on display, not with the new one.
        m_pForm->m_pChkPSWTipHide->setVisible(flagAtCurrentPage(m_passwordTipFlags));

        ++m_iPageCount;
        setPageLabel();
        if (bTurnToLast)
            turnTo(m_iPageCount);
    }
    emit SignalReStartTime();
}

void InformationDlg::HideInformation()
{
    if (sharedToast())
        sharedToast()->hide();
}

bool InformationDlg::IsShown()
{
    return m_bInfoDlgShow;
}

int InformationDlg::GetInfoStayNum()
{
    return m_iStayNum;
}

void InformationDlg::SetTextLabelOpenExternalLinks(bool bOpen)
{
    // Appends instead of replacing: an entry belongs to the message at the same index, so one call
    // goes with each message.
    m_linkFlags << bOpen;
}

void InformationDlg::SetChkPSWTipShow(bool bShow)
{
    m_passwordTipFlags << bShow;
}

void InformationDlg::SetPixLabelVisible(bool bVisible)
{
    m_pForm->m_pLabelPic->setVisible(bVisible);
}

void InformationDlg::SetPageChangeVisible(bool bVisible)
{
    m_pForm->widget->setVisible(bVisible);
}

void InformationDlg::SetText(const QString &strText)
{
    QTextBrowser *pBrowser = m_pForm->m_pLabelPath;
    pBrowser->setMaximumHeight(kNoMaximum);
    if (flagAtCurrentPage(m_linkFlags)) {
        pBrowser->setText(detail::folderLink(strText, strText, g_szLinkStyle));
        pBrowser->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return;
    }
    // Plain text can take over the character format at the old cursor, so an empty cursor keeps a
    // link's look from the previous page off this one.
    pBrowser->setTextCursor(QTextCursor());
    pBrowser->setText(strText);
}

void InformationDlg::ReStartTime()
{
    emit SignalReStartTime();
}

void InformationDlg::OnClose()
{
    // While the mouse is over the toast, it stays for another 3000 ms, and this test repeats at
    // the next timeout.
    if (rect().contains(mapFromGlobal(QCursor::pos()))) {
        m_bInfoDlgShow = true;
        emit SignalReStartTime();
        return;
    }
    m_bInfoDlgShow = false;
    m_messages.clear();
    m_linkFlags.clear();
    m_passwordTipFlags.clear();
    m_iPageCount = 0;
    m_iCurrentPage = 0;
    setPageButtons(false, false);
    m_pCloseTimer->stop();
    hide();
}

void InformationDlg::OnAnchorClicked(QUrl url)
{
    QDesktopServices::openUrl(url);
}

void InformationDlg::OnReStartTime()
{
    m_pCloseTimer->start(kStayMs);
}

void InformationDlg::OnHomePageClicked()
{
    turnTo(1);
}

void InformationDlg::OnPreviousBtnClicked()
{
    turnTo(m_iCurrentPage - 1);
}

void InformationDlg::OnNextBtnClicked()
{
    turnTo(m_iCurrentPage + 1);
}

void InformationDlg::OnLastPageBtnClicked()
{
    turnTo(m_iPageCount);
}

void InformationDlg::OnCurrentPageChanged()
{
    setPageButtons(m_iCurrentPage != 1, m_iCurrentPage != m_iPageCount);
    setPageLabel();
    // Pages count from 1 and the list from 0: page 2 reads index 1. Page 0, the state after
    // OnClose(), has no message to show.
    if (m_iCurrentPage < 1 || m_iCurrentPage > m_messages.size())
        return;
    SetText(m_messages.at(m_iCurrentPage - 1));
    m_pForm->m_pChkPSWTipHide->setVisible(flagAtCurrentPage(m_passwordTipFlags));
}

void InformationDlg::OnPSWTipHideChkClicked()
{
    const auto eState = m_pForm->m_pChkPSWTipHide->isChecked() ? BrantelEvent::Checked : BrantelEvent::Unchecked;
    // The event queue takes ownership of the event and delivers it after this slot returns, so it
    // must be on the heap.
    QCoreApplication::postEvent(QCoreApplication::instance(), new BrantelEvent(eState));
}

void InformationDlg::turnTo(int iPage)
{
    m_iCurrentPage = iPage;
    emit SignalPageChanged();
}

bool InformationDlg::flagAtCurrentPage(const QList<bool> &flags) const
{
    // Page 0 gives index -1, for which value() returns false, as it does past the end.
    return flags.value(m_iCurrentPage - 1, false);
}

void InformationDlg::setPageButtons(bool bBack, bool bForward)
{
    m_pForm->pHomePageBtn->setEnabled(bBack);
    m_pForm->pPreviousBtn->setEnabled(bBack);
    m_pForm->pNextBtn->setEnabled(bForward);
    m_pForm->pLastPageBtn->setEnabled(bForward);
}

void InformationDlg::setPageLabel()
{
    m_pForm->m_pLabelPage->setText(QString("%1/%2").arg(m_iCurrentPage).arg(m_iPageCount));
}

} // namespace vorel
