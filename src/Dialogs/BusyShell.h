#pragma once

class QDialog;
class QGridLayout;
class QString;
class QTimer;

namespace vorel {
class BaseDialog;
}

namespace vorel::detail {

/// The stop request of a busy dialog, carried out when the dialog's poll timer fires, so that the host may ask
/// from anywhere and the dialog closes in its own time.
class StopPoller
{
public:
    /// Starts a repeating 500 ms timer, a child of the dialog; connect its timeout() to carryOut().
    explicit StopPoller(QDialog *pDialog);
    ~StopPoller();

    StopPoller(const StopPoller &) = delete;
    StopPoller &operator=(const StopPoller &) = delete;

    QTimer *timer() const { return m_pTimer; }

    void requestAccept() { m_request = Accept; }
    void requestReject() { m_request = Reject; }
    /// Accepts at once and forgets any request.
    void stopNow();
    /// Accepts or rejects as asked; no request, nothing. Touches nothing afterwards: a slot may delete the dialog.
    void carryOut();

private:
    enum Request { Reject = 0, Accept = 1, None = 2 };

    QDialog *m_pDialog = nullptr;
    QTimer *m_pTimer = nullptr;
    Request m_request = None;
};

/// The shell of both busy dialogs: the title, a grid on the centre widget (returned), and the bottom bar with
/// Cancel alone, or no bottom bar.
QGridLayout *buildBusyShell(BaseDialog *pDialog, const QString &strTitle, bool bCancelVisible);

} // namespace vorel::detail
