#include <vorel/Schedule/ScheduleDayScene.h>

#include "Schedule/DayPixels.h"

#include <vorel/Dialogs/InformationDlg.h>
#include <vorel/Schedule/ScheduleTimeItem.h>

#include <QDebug>
#include <QGraphicsSceneMouseEvent>

namespace vorel {

namespace {

constexpr int kMostBars = 8;

QList<ScheduleTimeItem *> barsAmong(const QList<QGraphicsItem *> &items)
{
    QList<ScheduleTimeItem *> bars;
    for (QGraphicsItem *pItem : items) {
        if (auto *pBar = qobject_cast<ScheduleTimeItem *>(pItem->toGraphicsObject())) {
            bars.append(pBar);
        }
    }
    return bars;
}

} // namespace

ScheduleDayScene::ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject *parent)
    : QGraphicsScene(x, y, width, height, parent)
    , m_rectDay(x, y, width, height)
{
    // Bars change their width all the time; a day holds a handful of them.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // The base destructor removes selected bars and reports that; this part is gone by then.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

void ScheduleDayScene::AddTimeItem(QTime begin, QTime end, ScheduleData::ScheduleItemType type)
{
    const int iX = TimeToPos(begin);
    const int iWidth = TimeToPos(end) - iX;
    if (iWidth < 1) {
        return;
    }
    createBar(type)->SetGeometry(iX, iWidth, begin, end, false);
}

void ScheduleDayScene::ModifyTimeItemLastSelect(QTime begin, QTime end, QWidget *parent)
{
    ScheduleTimeItem *pBar = m_pLastChangedItem;
    if (!pBar || pBar->scene() != this) {
        return;
    }
    if (!(begin < end)) {
        refuse(QT_TR_NOOP("the start time should be earlier than the end time."), parent);
        return;
    }
    const int iX = TimeToPos(begin);
    const int iWidth = TimeToPos(end) - iX;
    if (iWidth < 1) {
        refuse(QT_TR_NOOP("The time interval is too short, please enlarge the time interval."), parent);
        return;
    }
    const auto bars = detail::barsOf(this);
    for (ScheduleTimeItem *pOther : bars) {
        QTime otherBegin;
        QTime otherEnd;
        pOther->GetGeometry(otherBegin, otherEnd);
        if (pOther != pBar && IsOverlap(begin, end, otherBegin, otherEnd)) {
            refuse(QT_TR_NOOP("There is overlap with the other period of time in the same day."), parent);
            return;
        }
    }
    pBar->SetGeometry(iX, iWidth, begin, end, true);
}

void ScheduleDayScene::SetEnableEdit(bool bEnable)
{
    m_bEnableEdit = bEnable;
    const auto bars = detail::barsOf(this);
    for (ScheduleTimeItem *pBar : bars) {
        pBar->SetEnableEdit(bEnable);
    }
}

void ScheduleDayScene::SetSelectTimeItemType(ScheduleData::ScheduleItemType type)
{
    const QList<ScheduleTimeItem *> selected = detail::barsOf(this);
    for (ScheduleTimeItem *pBar : selected) {
        if (pBar->isSelected()) {
            pBar->SetItemType(type);
            return;
        }
    }
}

ScheduleData::ScheduleItemType ScheduleDayScene::GetItemType() const
{
    return m_eNewType;
}

void ScheduleDayScene::SetSelected(bool bSelected)
{
    if (bSelected == m_bSelected) {
        return;
    }
    m_bSelected = bSelected;
    update();
}

bool ScheduleDayScene::IsSelected() const
{
    return m_bSelected;
}

void ScheduleDayScene::SetModify(bool bModify)
{
    if (bModify == m_bModify) {
        return;
    }
    QPointer<ScheduleDayScene> self(this);
    emit SetSaveBtnEnable(bModify);
    if (self) {
        m_bModify = bModify;
    }
}

bool ScheduleDayScene::HasModify() const
{
    return m_bModify;
}

void ScheduleDayScene::SetMaxItemNum(int iNum)
{
    if (iNum >= 0 && iNum <= kMostBars) {
        m_iMaxItemNum = iNum;
    }
}

QPointF ScheduleDayScene::GetRealMoveSize(QPointF point)
{
    QPointF result = point;
    const detail::BarNeighbours neighbours = detail::findNeighbours(this, m_pCreatingItem);
    if (neighbours.pPrevious && point.x() < detail::rightEdge(neighbours.pPrevious)) {
        result.setX(detail::rightEdge(neighbours.pPrevious));
    }
    if (neighbours.pNext && point.x() > neighbours.pNext->x()) {
        result.setX(neighbours.pNext->x());
    }
    const QRectF rectScene = sceneRect();
    result.setX(qBound(rectScene.left(), result.x(), rectScene.right()));
    return result;
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    emit SignalScenceSelect(!selectedItems().isEmpty());
}

void ScheduleDayScene::OnTypeChange(ScheduleData::ScheduleItemType type)
{
    m_eNewType = type;
}

void ScheduleDayScene::OnTimeItemModify()
{
    SetModify(true);
}

void ScheduleDayScene::DeleteSelectItem()
{
    if (!m_bSelected) {
        return;
    }
    QList<QPointer<ScheduleTimeItem>> selected;
    const auto bars = barsAmong(selectedItems());
    for (ScheduleTimeItem *pBar : bars) {
        selected.append(pBar);
    }
    QPointer<ScheduleDayScene> self(this);
    // Each removal reports the selection, and a host may act on that.
    for (const QPointer<ScheduleTimeItem> &pBar : selected) {
        delete pBar.data();
        if (!self) {
            return;
        }
    }
    SetModify(true);
    if (self) {
        emit SignalTimeItemDeleteSelect();
    }
}

void ScheduleDayScene::OnTimeItemChangeInScene(QTime timeStart, QTime timeStop, QPoint ptMouse)
{
    if (auto *pBar = qobject_cast<ScheduleTimeItem *>(sender())) {
        m_pLastChangedItem = pBar;
    }
    emit SignalTimeItemChange(timeStart, timeStop, ptMouse);
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "ScheduleDayScene::mousePressEvent";
    QGraphicsScene::mousePressEvent(event);
    // A press that reached a bar draws nothing, even one that did not select it (a right press, a Ctrl press);
    // nor does one that left bars selected.
    const bool bOnBar = mouseGrabberItem() != nullptr || !selectedItems().isEmpty();
    if (bOnBar || m_bCreating || barCount() >= m_iMaxItemNum || int(m_rectDay.width()) < 1) {
        return;
    }
    // The drawn bar starts inside the day, whatever the view shows around it, and only where a press inside the
    // day would draw too: beside or above a bar it would begin inside that bar.
    const QPointF ptScene = event->scenePos();
    const QPointF ptStart(qBound(m_rectDay.left(), ptScene.x(), m_rectDay.right() - 1), m_rectDay.center().y());
    if (!items(ptStart).isEmpty()) {
        return;
    }
    m_bCreating = true;
    m_bCreatedBar = false;
    m_ptPress = QPointF(ptStart.x(), ptScene.y());
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!m_bCreating) {
        return;
    }
    if (!m_bCreatedBar) {
        m_bCreatedBar = true;
        m_pCreatingItem = createBar(m_eNewType);
        m_pCreatingItem->SetGeometry(int(m_ptPress.x()), 1, QTime(), QTime(), false);
    }
    if (!m_pCreatingItem) {
        // The bar was deleted under the drag; the drag draws nothing more.
        return;
    }
    const QPointF point = GetRealMoveSize(event->scenePos());
    int iDx = int(point.x() - m_ptPress.x());
    int iX = int(m_ptPress.x());
    if (iDx < 0) {
        iX += iDx;
        iDx = -iDx;
    }
    m_pCreatingItem->SetGeometry(iX, qMax(iDx, 1), QTime(), QTime(), false);
    SetModify(true);
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_bCreating = false;
    m_pCreatingItem = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}

int ScheduleDayScene::TimeToPos(const QTime &time) const
{
    return detail::pixelAtTime(time, m_rectDay.width());
}

bool ScheduleDayScene::IsOverlap(const QTime &begin1, const QTime &end1, const QTime &begin2, const QTime &end2) const
{
    if (begin2 > begin1) {
        return end1 > begin2;
    }
    if (begin2 < begin1) {
        return end2 > begin1;
    }
    return true;
}

ScheduleTimeItem *ScheduleDayScene::createBar(ScheduleData::ScheduleItemType type)
{
    auto *pBar = new ScheduleTimeItem(this);
    // The Z value keeps the order of adding, in which the day is read back, copied and compared: the scene's
    // own item order does not.
    pBar->setZValue(qreal(++m_uBarsCreated));
    pBar->SetEnableEdit(m_bEnableEdit);
    pBar->SetItemType(type);
    addItem(pBar);
    connect(pBar, &ScheduleTimeItem::SignalTimeItemChange, this, &ScheduleDayScene::OnTimeItemChangeInScene);
    connect(pBar, &ScheduleTimeItem::SignalTimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return pBar;
}

int ScheduleDayScene::barCount() const
{
    return detail::barsOf(this).size();
}

void ScheduleDayScene::refuse(const char *szText, QWidget *parent)
{
    InformationDlg::ShowInformationAtScreenRightBottom(tr(szText), parent, false, false, false);
}

} // namespace vorel
