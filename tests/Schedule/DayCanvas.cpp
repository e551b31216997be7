/*
 * Puts a day scene and its view into a small host window and turns scene positions into mouse
 * events on the view's viewport. Every gesture is mapped through viewportAt, so tests speak in
 * scene coordinates whatever the margin is. The results are read back from the scene as bars
 * sorted by x, or as text.
 */
#include "DayCanvas.h"

#include "Support/Input.h"

#include <vorel/Schedule/ScheduleTimeItem.h>

#include <QTest>

#include <algorithm>

namespace schedule {

namespace {

// Half of the canvas height of 14.
constexpr qreal kRowY = 7;

QPointF at(int iX)
{
    return QPointF(iX, kRowY);
}

} // namespace

DayCanvas::DayCanvas(qreal dWidth, int iMargin)
    : m_pCanvas(new vorel::ScheduleDayScene(0, 0, dWidth, 14, &m_host))
    , m_pView(new vorel::GraphicsView(m_pCanvas, &m_host))
{
    // Widths below 1 still give a view one pixel wide before the margins. A width of 576 with a
    // margin of 5 gives 586 x 24.
    m_pView->setFixedSize(qMax(1, int(dWidth)) + 2 * iMargin, 14 + 2 * iMargin);
    m_pView->move(10, 10);
    m_pView->SetMouseChaned(false);
    m_host.resize(m_pView->width() + 20, m_pView->height() + 20);
    m_host.show();
    // Every test looks at the day through its view, which maps nothing until it is shown.
    static_cast<void>(QTest::qWaitForWindowExposed(&m_host));
}

void DayCanvas::press(int iX, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    press(at(iX), button, modifiers);
}

void DayCanvas::moveTo(int iX, Qt::MouseButtons buttons)
{
    moveTo(at(iX), buttons);
}

void DayCanvas::release(int iX, Qt::MouseButton button)
{
    release(at(iX), button);
}

void DayCanvas::press(QPointF ptScene, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(m_pView->viewport(), button, modifiers, viewportAt(ptScene));
}

void DayCanvas::moveTo(QPointF ptScene, Qt::MouseButtons buttons)
{
    support::moveMouse(m_pView->viewport(), viewportAt(ptScene), buttons);
}

void DayCanvas::release(QPointF ptScene, Qt::MouseButton button)
{
    QTest::mouseRelease(m_pView->viewport(), button, {}, viewportAt(ptScene));
}

// Sends the move and release itself, because moveTo and release take no modifiers and a key held
// at the press has to stay held to the end.
void DayCanvas::drag(int iFrom, int iTo, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    press(iFrom, button, modifiers);
    support::moveMouse(m_pView->viewport(), viewportAt(at(iTo)), button, modifiers);
    QTest::mouseRelease(m_pView->viewport(), button, modifiers, viewportAt(at(iTo)));
}

QString DayCanvas::periods() const
{
    QStringList texts;
    for (vorel::ScheduleTimeItem *pBar : bars()) {
        QTime begin;
        QTime end;
        pBar->GetGeometry(begin, end);
        texts << timeText(begin) + '-' + timeText(end);
    }
    return texts.join(' ');
}

// Each period needs a dash with a time on both sides, as both parts are read unchecked.
void DayCanvas::load(const QStringList &periods)
{
    for (const QString &strPeriod : periods) {
        const QStringList ends = strPeriod.split('-');
        m_pCanvas->AddTimeItem(parseTime(ends[0]), parseTime(ends[1]), vorel::ScheduleData::ContinuousType);
    }
}

vorel::ScheduleTimeItem *DayCanvas::barAt(int iX) const
{
    return barAt(at(iX));
}

// Null both where there is no item and where the topmost item is not a bar.
vorel::ScheduleTimeItem *DayCanvas::barAt(QPointF ptScene) const
{
    QGraphicsItem *pItem = m_pView->itemAt(viewportAt(ptScene));
    return pItem ? qobject_cast<vorel::ScheduleTimeItem *>(pItem->toGraphicsObject()) : nullptr;
}

QPoint DayCanvas::viewportAt(QPointF ptScene) const
{
    return m_pView->mapFromScene(ptScene);
}

QList<vorel::ScheduleTimeItem *> DayCanvas::bars() const
{
    QList<vorel::ScheduleTimeItem *> bars;
    // Expects the scene to hold bars only, since the sort below reads the x of every entry.
    for (QGraphicsItem *pItem : m_pCanvas->items(Qt::AscendingOrder)) {
        bars << qobject_cast<vorel::ScheduleTimeItem *>(pItem->toGraphicsObject());
    }
    // Bars with the same x keep their stacking order, lowest first, so the result is stable.
    std::stable_sort(
        bars.begin(), bars.end(),
        [](const vorel::ScheduleTimeItem *pA, const vorel::ScheduleTimeItem *pB) { return pA->x() < pB->x(); });
    return bars;
}

} // namespace schedule
