#pragma once

#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Export.h>

#include <memory>

class QMovie;

namespace vorel {

class MovieLabel;

namespace detail {
class StopPoller;
}

/// A small modal waiting dialog, 280 x 190, that plays an animation file (a GIF, say) under a title, with an
/// optional Cancel button.
///
/// The host ends it through the slots: a stop request may come at any time and is carried out at the next
/// 500 ms poll; OnImmediatelyStopChase() accepts at once. Every rejection (the request, Cancel, the title's
/// close button, Escape) emits SignalCancel(). A percentage given to OnSetProgressValue() replaces the animation
/// for good. The animation plays only while the dialog is shown.
class HALVEX_EXPORT ChaseDialog : public BaseDialog
{
    Q_OBJECT

public:
    /// The movie file is the host's; a file that cannot be read shows nothing.
    explicit ChaseDialog(QWidget *parent = nullptr, const QString &movieFile = QString(),
                         const QString &title = tr("Loading..."), bool cancelVisible = false);
    ~ChaseDialog() override;

Q_SIGNALS:
    void SignalCancel();

public Q_SLOTS:
    /// Accept at the next poll.
    void OnStopChaseByAccept();
    /// Reject at the next poll; an accept request made before that poll wins.
    void OnStopChaseByReject();
    void OnImmediatelyStopChase();
    /// Shows "<value>%" for 0 to 100; other values are ignored.
    void OnSetProgressValue(int iValue);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void OnTimeOut();

private:
    bool showsMovie() const;

    std::unique_ptr<detail::StopPoller> m_pPoller;
    MovieLabel *m_pLabel = nullptr;
    QMovie *m_pMovie = nullptr;
};

} // namespace vorel
