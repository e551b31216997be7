/*
 * Shows single days of a recording schedule as strips: one to edit, one selected, one with every
 * kind of period, and one read-only. makeDay() builds each strip as a canvas inside a view, and
 * canvasOf() gets the canvas back from the view when a card needs its settings or signals. For the
 * editable day, periodsText() lists the periods as text, refreshed on each change of the canvas.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Schedule/GraphicsView.h>
#include <vorel/Schedule/ScheduleDayScene.h>
#include <vorel/Schedule/ScheduleTimeItem.h>

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace showcase {
namespace {

using Kind = vorel::ScheduleData::ScheduleItemType;

// Times are strings that QTime::fromString() reads in its default format, with or without seconds.
// The day's end is written 23:59:59 because QTime has no 24:00.
struct Period
{
    const char *szBegin;
    const char *szEnd;
    Kind eKind;
};

/// A day canvas of the week grid's size in its view, filled with the periods.
vorel::GraphicsView *makeDay(QWidget *pParent, std::initializer_list<Period> periods)
{
    // 576 pixels for 24 hours is 24 pixels an hour, or two and a half minutes a pixel.
    auto *pCanvas = new vorel::ScheduleDayScene(0, 0, 576, 14, pParent);
    for (const Period &period : periods) {
        pCanvas->AddTimeItem(QTime::fromString(period.szBegin), QTime::fromString(period.szEnd), period.eKind);
    }
    auto *pView = new vorel::GraphicsView(pCanvas, pParent);
    // The same size as the canvas, so the strip is shown whole at one to one.
    pView->setFixedSize(576, 14);
    pView->SetCursor(Qt::CrossCursor);
    return pView;
}

// The cast is unchecked, so it holds only for views whose scene is a ScheduleDayScene, as
// makeDay() creates them.
vorel::ScheduleDayScene *canvasOf(vorel::GraphicsView *pView)
{
    return static_cast<vorel::ScheduleDayScene *>(pView->scene());
}

/// The day's periods in the order of the day.
QString periodsText(vorel::ScheduleDayScene *pCanvas)
{
    QList<QGraphicsItem *> items = pCanvas->items();
    // items() follows stacking order, not time. A period's x grows with its start time, so sorting
    // by x puts them in day order.
    std::sort(items.begin(), items.end(), [](QGraphicsItem *pA, QGraphicsItem *pB) { return pA->x() < pB->x(); });
    QStringList texts;
    for (QGraphicsItem *pItem : items) {
        QTime begin;
        QTime end;
        // Goes through toGraphicsObject() to reach the item class. Every item on the canvas has to
        // be a ScheduleTimeItem for this cast to hold.
        static_cast<vorel::ScheduleTimeItem *>(pItem->toGraphicsObject())->GetGeometry(begin, end);
        // Seconds are dropped, so a period up to 23:59:59 reads as ending at 23:59.
        texts << begin.toString("HH:mm") + "-" + end.toString("HH:mm");
    }
    return texts.isEmpty() ? QStringLiteral("nothing") : texts.join(", ");
}

} // namespace

void addDayCard(Page *pPage, int iRow, int iColumn, int iColumnSpan)
{
    QWidget *pBody = pPage->addCard("One day", iRow, iColumn, 1, iColumnSpan);
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(makeHint("Drag across an empty stretch to draw a period, drag a period to move it, or its "
                                "edges to resize it. Periods stop at their neighbours and at midnight."));
    auto *pForm = new QFormLayout;
    pLayout->addLayout(pForm);
    pLayout->addStretch();

    const Kind continuous = vorel::ScheduleData::ContinuousType;
    const Kind event = vorel::ScheduleData::EventType;
    const Kind command = vorel::ScheduleData::CommandType;

    // The first two periods touch at 06:30, while 19:00 to 21:00 is left empty for drawing a new
    // one.
    vorel::GraphicsView *pEditable =
        makeDay(pBody, {{"00:00", "06:30", continuous}, {"06:30", "19:00", event}, {"21:00", "23:59:59", continuous}});
    pEditable->SetMouseChaned(false);
    // The periods were added before any connection exists, so the first text is computed here.
    auto *pPeriods = new QLabel(periodsText(canvasOf(pEditable)));
    pPeriods->setTextFormat(Qt::PlainText);
    pPeriods->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Captures the view and looks the canvas up on each call.
    auto refresh = [pPeriods, pEditable] { pPeriods->setText(periodsText(canvasOf(pEditable))); };
    QObject::connect(canvasOf(pEditable), &vorel::ScheduleDayScene::SignalTimeItemChange, pPeriods, refresh);
    // QGraphicsScene emits changed when its contents need repainting, which also brings refreshes
    // while a period is being dragged.
    QObject::connect(canvasOf(pEditable), &vorel::ScheduleDayScene::changed, pPeriods, refresh);
    pForm->addRow(cameraName(0), pEditable);
    // The empty label puts the text in the field column, directly below the strip.
    pForm->addRow(QString(), pPeriods);

    // The selected day of a week outlines its selected periods.
    vorel::GraphicsView *pSelected = makeDay(pBody, {{"08:00", "12:00", continuous}, {"13:00", "18:00", command}});
    // The day is selected first, then one period in it. The point used below, x = 360, is 360 / 24
    // = 15:00, inside 13:00 to 18:00. itemAt() returns null on an empty stretch, so the point must
    // stay within a period if the times change.
    canvasOf(pSelected)->SetSelected(true);
    // The afternoon's command period, found by its place: a canvas lists its items in no fixed order.
    canvasOf(pSelected)->itemAt(QPointF(360, 7), QTransform())->setSelected(true);
    pSelected->SetMouseChaned(false);
    pForm->addRow(cameraName(1) + ", selected", pSelected);

    // Every kind of period in its colour.
    vorel::GraphicsView *pKinds = makeDay(pBody, {{"00:00", "06:00", continuous},
                                                  {"06:00", "12:00", event},
                                                  {"12:00", "18:00", command},
                                                  {"18:00", "23:59:59", vorel::ScheduleData::IntelligentType}});
    pKinds->SetMouseChaned(false);
    // Four periods of six hours, each 144 pixels wide, fill the strip.
    pForm->addRow("All four kinds", pKinds);

    // A fixed template: periods can be pressed, but neither moved nor drawn.
    vorel::GraphicsView *pReadOnly = makeDay(pBody, {{"00:00", "23:59:59", event}});
    canvasOf(pReadOnly)->SetEnableEdit(false);
    pForm->addRow(cameraName(2) + ", read-only", pReadOnly);
}

} // namespace showcase
