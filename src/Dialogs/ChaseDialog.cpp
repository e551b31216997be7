/*
 * Shows a frameless busy dialog with a movie that gives way to a percentage once progress is
 * reported. Stop requests go to the poller, whose timer calls OnTimeOut() to close the dialog,
 * while an immediate stop skips that wait. Showing and hiding the dialog start, pause and resume
 * the movie.
 */
#include <vorel/Dialogs/ChaseDialog.h>
#include <vorel/Dialogs/MovieLabel.h>

#include "Dialogs/BusyShell.h"

#include <QGridLayout>
#include <QMovie>
#include <QTimer>

namespace vorel {

MovieLabel::MovieLabel(QWidget *parent)
    : QLabel(parent)
{}

MovieLabel::~MovieLabel() = default;

void MovieLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
}

ChaseDialog::ChaseDialog(QWidget *parent, const QString &movieFile, const QString &title, bool cancelVisible)
    : BaseDialog(false, false, false, false, true, true, true, parent)
    , m_pLabel(new MovieLabel)
{
    QGridLayout *pGrid = detail::buildBusyShell(this, title, cancelVisible);

    // Started when the dialog is shown: a hidden dialog runs no animation. Without a file name Qt would warn.
    m_pMovie = movieFile.isEmpty() ? new QMovie(this) : new QMovie(movieFile, QByteArray(), this);
    m_pLabel->setMovie(m_pMovie);
    m_pLabel->setAlignment(Qt::AlignCenter);
    pGrid->addWidget(m_pLabel, 0, 0, 1, 1);

    // Fires for any rejection, so a polled OnStopChaseByReject() emits SignalCancel too.
    connect(this, &QDialog::rejected, this, &ChaseDialog::SignalCancel);
    QWidget::setFixedSize(280, 190);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    m_pPoller = std::make_unique<detail::StopPoller>(this);
    connect(m_pPoller->timer(), &QTimer::timeout, this, &ChaseDialog::OnTimeOut);
}

ChaseDialog::~ChaseDialog()
{
    m_pMovie->stop();
}

void ChaseDialog::OnStopChaseByAccept()
{
    m_pPoller->requestAccept();
}

void ChaseDialog::OnStopChaseByReject()
{
    m_pPoller->requestReject();
}

void ChaseDialog::OnImmediatelyStopChase()
{
    m_pPoller->stopNow();
}

void ChaseDialog::OnSetProgressValue(int iValue)
{
    // The cast folds both bounds into one test: -1 becomes 4294967295 and is dropped, while 0 and
    // 100 pass.
    if (uint(iValue) > 100)
        return;
    // The text takes the movie's place in the label for good.
    m_pLabel->setText(QString::number(iValue) + '%');
    m_pMovie->stop();
}

void ChaseDialog::showEvent(QShowEvent *event)
{
    if (showsMovie()) {
        // A movie that hideEvent() paused resumes at its frame; one that is not running starts.
        if (m_pMovie->state() == QMovie::NotRunning)
            m_pMovie->start();
        else
            m_pMovie->setPaused(false);
    }
    BaseDialog::showEvent(event);
}

void ChaseDialog::hideEvent(QHideEvent *event)
{
    if (m_pMovie->state() == QMovie::Running)
        m_pMovie->setPaused(true);
    BaseDialog::hideEvent(event);
}

void ChaseDialog::OnTimeOut()
{
    m_pPoller->carryOut();
}

bool ChaseDialog::showsMovie() const
{
    // setText() drops the movie from the label, so this turns false after the first accepted
    // progress value and showEvent() leaves the movie stopped.
    return m_pLabel->movie() == m_pMovie && m_pMovie->isValid();
}

} // namespace vorel
