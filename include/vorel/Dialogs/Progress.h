#pragma once

#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Export.h>

#include <memory>

namespace vorel {

/// A 374 x 184 dialog titled "Progress" with a text and a bar, which accepts itself once the bar is full.
///
/// The host feeds the fraction done (1.0 is complete) to OnProgressChanged(); the bar shows it in whole percent,
/// truncated, so 0.999 still shows 99. Reaching 100 accepts the dialog at once. While the dialog is shown a
/// 100 ms timer also brings the bar up to date, so an exec() started after the work was complete ends at the next
/// tick. Cancel, the title's close button and Escape reject it and emit SignalCancel(). Style-sheet hooks beside
/// the shell's: "ProgressUi", "pProgressLabel", "pProgressBar".
class HALVEX_EXPORT Progress : public BaseDialog
{
    Q_OBJECT

public:
    explicit Progress(QWidget *parent = nullptr);
    ~Progress() override;

    void SetProgressText(const QString &text);

Q_SIGNALS:
    /// After every rejection.
    void SignalCancel();

protected Q_SLOTS:
    void OnUpdateBar();
    /// A fraction of 1 or more fills the bar; NaN is ignored.
    void OnProgressChanged(float fPercent);

private:
    struct Form;

    void updateBar();

    std::unique_ptr<Form> m_pForm;
    float m_fFraction = 0;
};

} // namespace vorel
