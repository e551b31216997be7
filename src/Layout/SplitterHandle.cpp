#include <vorel/Common/Pixmaps.h>
#include <vorel/Common/ShareTools.h>
#include <vorel/Layout/SplitterHandle.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace vorel {
namespace {

constexpr QRgb kLineHovered = qRgb(0xB3, 0xB3, 0xB3);
constexpr QRgb kLineNormal = qRgb(0xEA, 0xEA, 0xEA);

QString buttonImage(bool bFolded, bool bHovered)
{
    if (bFolded)
        return bHovered ? ":/CommonSkin/Quenby/Images/Quenby/Fold/fold_hov.png"
                        : ":/CommonSkin/Quenby/Images/Quenby/Fold/fold_nor.png";
    return bHovered ? ":/CommonSkin/Quenby/Images/Quenby/Fold/unfold_hov.png"
                    : ":/CommonSkin/Quenby/Images/Quenby/Fold/unfold_nor.png";
}

} // namespace

SplitterHandle::SplitterHandle(Qt::Orientation orientation, QSplitter *parent)
    : QSplitterHandle(orientation, parent)
{}

void SplitterHandle::setShowUp(bool value)
{
    m_bShowUp = value;
    update();
}

void SplitterHandle::setID(int id)
{
    m_iID = id;
}

// The splitter's own dragging lives in QSplitterHandle's mouse handlers, so every event goes on to them.
bool SplitterHandle::event(QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        m_bPressed = true;
        break;
    case QEvent::MouseButtonRelease:
        if (m_bPressed && onButton(static_cast<QMouseEvent *>(pEvent)->localPos())
            && !toggleByMouse(&SplitterHandle::signalMouseClicked))
            return true;
        break;
    case QEvent::MouseButtonDblClick:
        if (onButton(static_cast<QMouseEvent *>(pEvent)->localPos())
            && !toggleByMouse(&SplitterHandle::signalDoubleClicked))
            return true;
        break;
    case QEvent::MouseMove:
        m_bPressed = false;
        break;
    case QEvent::Enter:
    case QEvent::Leave: {
        const bool bEnter = pEvent->type() == QEvent::Enter;
        const QPointer<SplitterHandle> pSelf(this);
        if (bEnter)
            emit signalMouseEnter();
        else
            emit signalMouseLeave();
        if (!pSelf)
            return true;
        setHover(bEnter);
        break;
    }
    default:
        break;
    }
    return QWidget::event(pEvent);
}

bool SplitterHandle::toggleByMouse(void (SplitterHandle::*clickSignal)())
{
    const QPointer<SplitterHandle> pSelf(this);
    m_bShowUp = !m_bShowUp;
    m_bPressed = false;
    update();
    emit(this->*clickSignal)();
    if (!pSelf)
        return false;
    emit signalSpreadChanged(m_bShowUp);
    return !pSelf.isNull();
}

void SplitterHandle::setHover(bool bHover)
{
    m_bHover = bHover;
    m_bPressed = false;
    update();
}

bool SplitterHandle::onButton(const QPointF &pos) const
{
    // Until the first painting there is no button to hit.
    return !m_rectButton.isEmpty() && ShareTools::rectIn(m_rectButton, pos);
}

void SplitterHandle::paintEvent(QPaintEvent *)
{
    const QPixmap image = QStringCovertPixmap(buttonImage(m_bShowUp, m_bHover));
    const QSizeF imageSize = QSizeF(image.size()) / image.devicePixelRatio();
    const QRect area = rect();
    const QPointF centre(area.left() + area.width() / 2.0, area.top() + area.height() / 2.0);
    const qreal halfWidth = imageSize.width() / 2;

    QPainter painter(this);
    painter.setPen(QColor(m_bHover ? kLineHovered : kLineNormal));
    painter.drawLine(QPointF(area.left(), centre.y()), QPointF(centre.x() - halfWidth, centre.y()));
    painter.drawLine(QPointF(centre.x() + halfWidth, centre.y()), QPointF(area.right(), centre.y()));

    m_rectButton = QRectF(centre - QPointF(halfWidth, imageSize.height() / 2), imageSize);
    painter.drawPixmap(m_rectButton, image, QRectF(image.rect()));
}

void SplitterHandle::resizeEvent(QResizeEvent *pEvent)
{
    update();
    QSplitterHandle::resizeEvent(pEvent);
}

} // namespace vorel
