/*
 * Shows a frameless busy dialog whose image turns around the label's centre. A repaint timer runs
 * while the dialog is visible, and each paint advances the angle by one step, so the paint events
 * themselves drive the animation. Closing goes through the poller: requests wait for its next
 * timeout, and an immediate stop bypasses it.
 */
#include <vorel/Dialogs/ChaseImageDialog.h>
#include <vorel/Dialogs/CircleLabel.h>

#include "Dialogs/BusyShell.h"

#include <QGridLayout>
#include <QPainter>
#include <QTimer>

namespace vorel {
namespace {

constexpr int kRepaintMs = 7;
// This is 2.4 degrees, so 150 paints make 360 and the count can wrap to 0 without a jump. At one
// paint per 7 ms a turn takes about 1.05 s.
constexpr double kDegreesPerPaint = 0.4 * 6;
// Paints per whole turn, so that the count never grows without bound.
constexpr int kPaintsPerTurn = 150;

} // namespace

CircleLabel::CircleLabel(QWidget *parent)
    : QLabel(parent)
{}

CircleLabel::~CircleLabel() = default;

void CircleLabel::setImage(const QImage &image)
{
    m_image = image;
}

void CircleLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Painted after the base class, so the image lies over any progress text.
    QPainter painter(this);
    // With the origin moved to the centre before the rotation, the image turns about its own
    // middle; the other order would swing it around the label's corner.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_iPaintCount * kDegreesPerPaint);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    m_iPaintCount = (m_iPaintCount + 1) % kPaintsPerTurn;
    painter.drawImage(QRect(-m_image.width() / 2, -m_image.height() / 2, m_image.width(), m_image.height()), m_image);
}

ChaseImageDialog::ChaseImageDialog(QWidget *parent, const QString &imageFile, const QString &title, bool cancelVisible,
                                   bool titleVisible)
    : BaseDialog(false, false, false, false, true, true, true, parent)
    , m_pLabel(new CircleLabel(this))
{
    QGridLayout *pGrid = detail::buildBusyShell(this, title, cancelVisible);
    setTitleVisible(titleVisible);

    setCenterMargin(0);
    SetFixedSize(290, 200);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_pLabel->setFixedSize(280, 190);
    if (!imageFile.isEmpty())
        m_pLabel->setImage(QImage(imageFile));
    m_pLabel->setAlignment(Qt::AlignCenter);
    pGrid->addWidget(m_pLabel, 0, 0, 1, 1);

    connect(this, &QDialog::rejected, this, &ChaseImageDialog::SignalCancel);
    m_pPoller = std::make_unique<detail::StopPoller>(this);
    connect(m_pPoller->timer(), &QTimer::timeout, this, &ChaseImageDialog::OnTimeOut);

    // Runs only while the dialog is shown.
    m_pRepaintTimer = new QTimer(this);
    m_pRepaintTimer->setInterval(kRepaintMs);
    connect(m_pRepaintTimer, &QTimer::timeout, m_pLabel, qOverload<>(&QWidget::repaint));
}

ChaseImageDialog::~ChaseImageDialog()
{
    m_pRepaintTimer->stop();
}

void ChaseImageDialog::OnStopChaseByAccept()
{
    m_pPoller->requestAccept();
}

void ChaseImageDialog::OnStopChaseByReject()
{
    m_pPoller->requestReject();
}

void ChaseImageDialog::OnImmediatelyStopChase()
{
    m_pPoller->stopNow();
}

void ChaseImageDialog::OnSetProgressValue(int iValue)
{
    // Negative values wrap to large unsigned ones and are ignored like those above 100. The image
    // goes on turning over the text.
    if (uint(iValue) <= 100)
        m_pLabel->setText(QString::number(iValue) + '%');
}

void ChaseImageDialog::showEvent(QShowEvent *event)
{
    m_pRepaintTimer->start();
    BaseDialog::showEvent(event);
}

void ChaseImageDialog::hideEvent(QHideEvent *event)
{
    m_pRepaintTimer->stop();
    BaseDialog::hideEvent(event);
}

void ChaseImageDialog::OnTimeOut()
{
    m_pPoller->carryOut();
}

} // namespace vorel
