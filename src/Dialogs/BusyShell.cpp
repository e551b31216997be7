/*
 * Holds a close request until a timer tick carries it out, and lays out the frame that both busy
 * dialogs share.
 */
#include "Dialogs/BusyShell.h"

#include <vorel/Dialogs/BaseDialog.h>

#include <QGridLayout>
#include <QTimer>

namespace vorel::detail {
namespace {

constexpr int kPollMs = 500;

} // namespace

StopPoller::StopPoller(QDialog *pDialog)
    : m_pDialog(pDialog)
    , m_pTimer(new QTimer(pDialog))
{
    m_pTimer->start(kPollMs);
}

StopPoller::~StopPoller()
{
    // The timer is the dialog's child, so the poller must go before the dialog deletes its
    // children.
    m_pTimer->stop();
}

void StopPoller::stopNow()
{
    m_request = None;
    m_pDialog->accept();
}

void StopPoller::carryOut()
{
    // Copied and cleared first, because accept() or reject() may end in this object's deletion.
    const Request request = m_request;
    m_request = None;
    if (request == Accept)
        m_pDialog->accept();
    else if (request == Reject)
        m_pDialog->reject();
}

QGridLayout *buildBusyShell(BaseDialog *pDialog, const QString &strTitle, bool bCancelVisible)
{
    pDialog->setTitle(strTitle);
    auto *pGrid = new QGridLayout(pDialog->getSetupUiWidget());
    if (!bCancelVisible)
        pDialog->setBottomVisible(false);
    pDialog->setConfirmButtonVisible(false);
    pDialog->setCancelButtonVisible(bCancelVisible);
    return pGrid;
}

} // namespace vorel::detail
