#include <vorel/Dialogs/Progress.h>
#include <vorel/Dialogs/ProgressBar.h>

#include "ui_ProgressUi.h"

#include <QTimer>

#include <cmath>
#include <limits>

namespace vorel {
namespace {

constexpr int kTickMs = 100;

/// The fraction in whole percent, truncated and capped at the bar's maximum. Multiplied in float, in which
/// k / 100 times 100 comes out as k for nearly every k (in double half of them would lose one).
int percentOf(float fFraction, int iMaximum)
{
    const float fPercent = fFraction * 100.0F;
    if (fPercent >= float(iMaximum))
        return iMaximum;
    // Far below the range: a value that the bar ignores, without an undefined conversion.
    if (fPercent <= float(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(fPercent);
}

} // namespace

struct Progress::Form : Ui::ProgressUi
{
};

ProgressBar::ProgressBar(QWidget *parent)
    : QProgressBar(parent)
{}

ProgressBar::~ProgressBar() = default;

Progress::Progress(QWidget *parent)
    : BaseDialog(parent)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(getSetupUiWidget());
    setTitle(tr("Progress"));
    setConfirmButtonVisible(false);
    setFixedSize(374, 184);
    connect(this, &QDialog::rejected, this, &Progress::SignalCancel);

    auto *pTimer = new QTimer(this);
    connect(pTimer, &QTimer::timeout, this, &Progress::OnUpdateBar);
    pTimer->start(kTickMs);
}

Progress::~Progress() = default;

void Progress::SetProgressText(const QString &text)
{
    m_pForm->pProgressLabel->setText(text);
}

void Progress::OnUpdateBar()
{
    // A finished dialog that the host keeps must not accept itself again and again.
    if (isVisible())
        updateBar();
}

void Progress::OnProgressChanged(float fPercent)
{
    if (std::isnan(fPercent))
        return;
    m_fFraction = fPercent;
    updateBar();
}

void Progress::updateBar()
{
    ProgressBar *pBar = m_pForm->pProgressBar;
    const int iMaximum = pBar->maximum();
    const int iValue = percentOf(m_fFraction, iMaximum);
    pBar->setValue(iValue);
    if (iValue == iMaximum)
        accept();
}

} // namespace vorel
