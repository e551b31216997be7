#include <vorel/Common/ToolLabel.h>

#include "Common/TipWindow.h"

#include <vorel/Common/ToolTip.h>

namespace vorel {

namespace {

constexpr int kExpireMs = 8000;

} // namespace

ToolLabel *ToolLabel::instance = nullptr;

ToolLabel::ToolLabel(const QString &strText, QWidget *parent)
    : QLabel(parent, Qt::ToolTip)
    , m_pTip(std::make_unique<detail::TipWindow>(
          this, detail::TipKind{kExpireMs, true, "CToolTip::setTipRect: Cannot pass null widget if rect is set"}))
{
    delete instance;
    instance = this;
    m_pTip->setUp(strText, ToolTip::Palette());
}

ToolLabel::~ToolLabel()
{
    if (instance == this)
        instance = nullptr;
}

void ToolLabel::ReuseTip(const QString &strText)
{
    m_pTip->reuseTip(strText);
}

void ToolLabel::RestartExpireTimer()
{
    m_pTip->restartExpireTimer();
}

void ToolLabel::hideTip()
{
    m_pTip->hideTip();
}

void ToolLabel::hideTipImmediately()
{
    m_pTip->hideTipImmediately();
}

void ToolLabel::setTipRect(QWidget *pWidget, const QRect &rect)
{
    m_pTip->setTipRect(pWidget, rect);
}

int ToolLabel::getTipScreen(const QPoint &pos, QWidget *pWidget)
{
    return detail::tipScreen(pos, pWidget);
}

void ToolLabel::placeTip(const QPoint &pos, QWidget *pWidget)
{
    m_pTip->placeTip(pos, pWidget);
}

bool ToolLabel::tipChanged(const QPoint &pos, const QString &strText, QObject *pObject)
{
    return m_pTip->tipChanged(pos, strText, pObject);
}

bool ToolLabel::eventFilter(QObject *, QEvent *pEvent)
{
    m_pTip->filterEvent(pEvent);
    return false;
}

void ToolLabel::timerEvent(QTimerEvent *pEvent)
{
    if (!m_pTip->handleTimer(pEvent))
        QLabel::timerEvent(pEvent);
}

void ToolLabel::mouseMoveEvent(QMouseEvent *pEvent)
{
    m_pTip->handleMouseMove(pEvent);
    QLabel::mouseMoveEvent(pEvent);
}

void ToolLabel::paintEvent(QPaintEvent *pEvent)
{
    m_pTip->paintPanel();
    QLabel::paintEvent(pEvent);
}

void ToolLabel::resizeEvent(QResizeEvent *pEvent)
{
    m_pTip->updateMask();
    QLabel::resizeEvent(pEvent);
}

} // namespace vorel
