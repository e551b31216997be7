#pragma once

#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Export.h>

#include <memory>

class QTimer;

namespace vorel {

class CircleLabel;

namespace detail {
class StopPoller;
}

/// A small modal waiting dialog, 290 x 200 on a translucent background, that spins a still image, with an
/// optional title bar and Cancel button.
///
/// Ended as ChaseDialog is: stop requests are carried out at the next 500 ms poll, OnImmediatelyStopChase()
/// accepts at once, and every rejection emits SignalCancel(). A percentage given to OnSetProgressValue() is
/// drawn under the spinning image. The image turns only while the dialog is shown.
class HALVEX_EXPORT ChaseImageDialog : public BaseDialog
{
    Q_OBJECT

public:
    /// The image file is the host's; a file that cannot be read shows no image.
    explicit ChaseImageDialog(QWidget *parent = nullptr, const QString &imageFile = QString(),
                              const QString &title = tr("Loading..."), bool cancelVisible = false,
                              bool titleVisible = false);
    ~ChaseImageDialog() override;

Q_SIGNALS:
    void SignalCancel();

public Q_SLOTS:
    void OnStopChaseByAccept();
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
    std::unique_ptr<detail::StopPoller> m_pPoller;
    QTimer *m_pRepaintTimer = nullptr;
    CircleLabel *m_pLabel = nullptr;
};

} // namespace vorel
