#include "Common/ToolLabelForStatus.h"

#include "Common/TipWindow.h"

#include <vorel/Common/ToolTipForStatus.h>

namespace vorel {

namespace {

// A year in seconds, taken as milliseconds: the status tip stays until something closes it.
constexpr int kStatusExpireMs = 31536000;

} // namespace

CToolLabelForStatus *CToolLabelForStatus::s_pInstance = nullptr;

CToolLabelForStatus::CToolLabelForStatus(const QString &strText, QWidget *parent)
    : QLabel(parent, Qt::ToolTip)
    , m_pTip(std::make_unique<detail::TipWindow>(
          this, detail::TipKind{kStatusExpireMs, false,
                                "CToolLabelForStatus::setTipRect: Cannot pass null widget if rect is set"}))
{
    delete s_pInstance;
    s_pInstance = this;
    m_pTip->setUp(strText, ToolTipForStatus::Palette());
}

CToolLabelForStatus::~CToolLabelForStatus()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

void CToolLabelForStatus::ReuseTip(const QString &strText)
{
    m_pTip->reuseTip(strText);
}

void CToolLabelForStatus::RestartExpireTimer()
{
    m_pTip->restartExpireTimer();
}

void CToolLabelForStatus::hideTip()
{
    m_pTip->hideTip();
}

void CToolLabelForStatus::hideTipImmediately()
{
    m_pTip->hideTipImmediately();
}

void CToolLabelForStatus::setTipRect(QWidget *pWidget, const QRect &rect)
{
    m_pTip->setTipRect(pWidget, rect);
}

int CToolLabelForStatus::getTipScreen(const QPoint &pos, QWidget *pWidget)
{
    return detail::tipScreen(pos, pWidget);
}

void CToolLabelForStatus::placeTip(const QPoint &pos, QWidget *pWidget)
{
    m_pTip->placeTip(pos, pWidget);
}

bool CToolLabelForStatus::tipChanged(const QPoint &pos, const QString &strText, QObject *pObject)
{
    return m_pTip->tipChanged(pos, strText, pObject);
}

bool CToolLabelForStatus::eventFilter(QObject *, QEvent *pEvent)
{
    m_pTip->filterEvent(pEvent);
    return false;
}

void CToolLabelForStatus::timerEvent(QTimerEvent *pEvent)
{
    if (!m_pTip->handleTimer(pEvent))
        QLabel::timerEvent(pEvent);
}

void CToolLabelForStatus::mouseMoveEvent(QMouseEvent *pEvent)
{
    m_pTip->handleMouseMove(pEvent);
    QLabel::mouseMoveEvent(pEvent);
}

void CToolLabelForStatus::paintEvent(QPaintEvent *pEvent)
{
    m_pTip->paintPanel();
    QLabel::paintEvent(pEvent);
}

void CToolLabelForStatus::resizeEvent(QResizeEvent *pEvent)
{
    m_pTip->updateMask();
    QLabel::resizeEvent(pEvent);
}

} // namespace vorel
