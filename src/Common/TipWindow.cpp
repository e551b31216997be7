#include "Common/TipWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>

#include <algorithm>

namespace vorel::detail {
namespace {

constexpr int kHideDelayMs = 300;
constexpr int kFreeLength = 100;
constexpr int kMsPerExtraCharacter = 40;
const QPoint kOffset(2, 16);

QRect screenGeometry(int iScreen)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QScreen *pScreen = screens.value(iScreen, QGuiApplication::primaryScreen());
    return pScreen ? pScreen->geometry() : QRect();
}

int screenIndex(const QScreen *pScreen)
{
    return std::max(0, static_cast<int>(QGuiApplication::screens().indexOf(const_cast<QScreen *>(pScreen))));
}

} // namespace

int tipScreen(const QPoint &pos, const QWidget *pWidget)
{
    const QScreen *pPrimary = QGuiApplication::primaryScreen();
    if (!pPrimary)
        return 0;
    if (pPrimary->virtualSiblings().size() > 1) {
        const QScreen *pScreen = QGuiApplication::screenAt(pos);
        return screenIndex(pScreen ? pScreen : pPrimary);
    }
    return screenIndex(pWidget ? pWidget->screen() : pPrimary);
}

TipWindow::TipWindow(QLabel *pLabel, const TipKind &kind)
    : m_pLabel(pLabel)
    , m_kind(kind)
{}

void TipWindow::setUp(const QString &strText, const QPalette &palette)
{
    // Named before polishing: the style sheet picks its rules when the widget is polished.
    m_pLabel->setObjectName("ctooltip_label");
    m_pLabel->setForegroundRole(QPalette::ToolTipText);
    m_pLabel->setBackgroundRole(QPalette::ToolTipBase);
    m_pLabel->setPalette(palette);
    m_pLabel->ensurePolished();
    QStyle *pStyle = m_pLabel->style();
    m_pLabel->setMargin(1 + pStyle->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, m_pLabel));
    m_pLabel->setFrameStyle(QFrame::NoFrame);
    m_pLabel->setAlignment(Qt::AlignLeft);
    m_pLabel->setIndent(1);
    qApp->installEventFilter(m_pLabel);
    m_pLabel->setWindowOpacity(pStyle->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, m_pLabel) / 255.0);
    m_pLabel->setMouseTracking(true);
    reuseTip(strText);
}

void TipWindow::reuseTip(const QString &strText)
{
    m_pLabel->setWordWrap(Qt::mightBeRichText(strText));
    m_pLabel->setText(strText);
    const QFontMetrics metrics(m_pLabel->font());
    QSize extra(1, 0);
    // Fonts of this shape would lose their lowest pixel row.
    if (metrics.descent() == 2 && metrics.ascent() >= 11)
        extra.setHeight(1);
    m_pLabel->resize(m_pLabel->sizeHint() + extra);
    restartExpireTimer();
}

void TipWindow::restartExpireTimer()
{
    const int iExtra = std::max(0, m_pLabel->text().length() - kFreeLength);
    m_expireTimer.start(m_kind.iExpireMs + kMsPerExtraCharacter * iExtra, m_pLabel);
    m_hideTimer.stop();
}

void TipWindow::hideTip()
{
    if (!m_hideTimer.isActive())
        m_hideTimer.start(kHideDelayMs, m_pLabel);
}

void TipWindow::hideTipImmediately()
{
    m_pLabel->close();
    m_pLabel->deleteLater();
}

void TipWindow::setTipRect(QWidget *pWidget, const QRect &rect)
{
    if (!m_rectTip.isNull() && !pWidget) {
        qWarning("%s", m_kind.szRectWarning);
        return;
    }
    m_pBoundWidget = pWidget;
    m_rectTip = rect;
}

void TipWindow::placeTip(const QPoint &pos, QWidget *pWidget)
{
    const QRect screen = screenGeometry(tipScreen(pos, pWidget));
    const int iRight = screen.x() + screen.width();
    const int iBottom = screen.y() + screen.height();
    const int iWidth = m_pLabel->width();
    const int iHeight = m_pLabel->height();

    QPoint p = pos + kOffset;
    if (p.x() + iWidth > iRight)
        p.rx() -= 4 + iWidth;
    if (p.y() + iHeight > iBottom)
        p.ry() -= 24 + iHeight;
    p.setY(std::max(p.y(), screen.y()));
    if (p.x() + iWidth > iRight)
        p.setX(iRight - iWidth);
    p.setX(std::max(p.x(), screen.x()));
    if (p.y() + iHeight > iBottom)
        p.setY(iBottom - iHeight);
    m_pLabel->move(p);
}

bool TipWindow::tipChanged(const QPoint &pos, const QString &strText, QObject *pObject) const
{
    if (m_pLabel->text() != strText || pObject != m_pBoundWidget)
        return true;
    return !m_rectTip.isNull() && !m_rectTip.contains(pos);
}

void TipWindow::filterEvent(QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Leave:
        hideTip();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        hideTipImmediately();
        break;
    default:
        break;
    }
}

bool TipWindow::handleTimer(QTimerEvent *pEvent)
{
    if (pEvent->timerId() != m_hideTimer.timerId() && pEvent->timerId() != m_expireTimer.timerId())
        return false;
    m_hideTimer.stop();
    m_expireTimer.stop();
    hideTipImmediately();
    return true;
}

void TipWindow::handleMouseMove(QMouseEvent *pEvent)
{
    if (m_rectTip.isNull())
        return;
    QPoint pos = pEvent->globalPos();
    if (m_pBoundWidget)
        pos = m_pBoundWidget->mapFromGlobal(pos);
    if (!m_rectTip.contains(pos))
        hideTip();
}

void TipWindow::paintPanel()
{
    QStylePainter painter(m_pLabel);
    QStyleOptionFrame option;
    option.initFrom(m_pLabel);
    if (m_kind.bRedPen)
        painter.setPen(Qt::red);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
}

void TipWindow::updateMask()
{
    QStyleOption option;
    option.initFrom(m_pLabel);
    QStyleHintReturnMask mask;
    if (m_pLabel->style()->styleHint(QStyle::SH_ToolTip_Mask, &option, m_pLabel, &mask))
        m_pLabel->setMask(mask.region);
}

} // namespace vorel::detail
