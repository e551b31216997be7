/*
 * Shows one camera's recordings on two time lines, a normal one and a maximised one, that share a
 * play time. makeSlider() fills both from the same generated day, so they differ only in their
 * look and zoom. PlayTime holds the current time and passes it to both sliders, either on its
 * one-second timer or when a click on one of them seeks. A scene imitates a resting pointer by
 * sending the maximised slider a mouse move.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Charts/SingleTimeSlider.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

namespace showcase {
namespace {

using Segment = vorel::struTimeSliderData::TimeSegmentParam;

// The unnamed namespace keeps this type local, so other source files can have a different struct
// of the same name.
struct Kind
{
    int iLevel;
    QColor colour;
};

// Each segment carries its kind's level and colour together.
const Kind kScheduled{3, QColor(58, 112, 178)};
const Kind kMotion{1, QColor(62, 168, 98)};
const Kind kAlarm{2, QColor(214, 78, 64)};

/// One camera's day up to the sample's "now": scheduled recording through the night, motion clips from
/// six o'clock on, and two alarms, each level in time order.
QList<Segment> dayOfCamera(int iCamera)
{
    // The seed depends only on the camera, so both sliders of the card get identical recordings.
    QRandomGenerator random(uint(4000 + iCamera));
    const QDateTime start = sampleNow().date().startOfDay();
    const QDateTime now = sampleNow();
    // One unbroken block from midnight to six o'clock.
    QList<Segment> list{{start, start.addSecs(6 * 3600), kScheduled.colour, kScheduled.iLevel}};
    // The first clip starts within 15 minutes after six. The step of 4 to just under 40 minutes
    // runs from start to start, not from the end of a clip, so a long clip can overlap the next
    // one.
    for (QDateTime t = start.addSecs(6 * 3600 + random.bounded(900)); t < now;
         t = t.addSecs(random.bounded(240, 2400))) {
        // A clip lasts 40 seconds to just under 15 minutes and is cut at "now": one that starts 5
        // minutes before it and draws 10 minutes ends after 5.
        const QDateTime end = qMin(t.addSecs(random.bounded(40, 900)), now);
        list.append({t, end, kMotion.colour, kMotion.iLevel});
    }
    // The start times are fixed; only the length is drawn, from 3 to just under 7 minutes.
    for (const QTime &alarm : {QTime(9, 12, 40), QTime(13, 47, 5)}) {
        const QDateTime t(start.date(), alarm);
        list.append({t, t.addSecs(random.bounded(180, 420)), kAlarm.colour, kAlarm.iLevel});
    }
    return list;
}

vorel::SingleTimeSlider *makeSlider(const QString &strName, int iCamera)
{
    auto *pSlider = new vorel::SingleTimeSlider;
    pSlider->setObjectName(strName);
    pSlider->setFixedHeight(60);
    const QDate day = sampleNow().date();
    // The range covers two days, yesterday and today, while the recordings all belong to today.
    pSlider->SetTimeRange(day.addDays(-1), day);
    QList<Segment> segments = dayOfCamera(iCamera);
    pSlider->AddTime(segments);
    return pSlider;
}

QLabel *makeCaption(const QString &strText, const QString &strName)
{
    auto *pLabel = new QLabel(strText);
    pLabel->setObjectName(strName);
    // Plain text keeps the label from interpreting the string as rich text.
    pLabel->setTextFormat(Qt::PlainText);
    return pLabel;
}

/// Moves the play time on by a second every second while playing.
class PlayTime : public QObject
{
public:
    // Takes the list by value and moves it into the member. The sliders themselves are not owned
    // here.
    PlayTime(QObject *pParent, QList<vorel::SingleTimeSlider *> sliders)
        : QObject(pParent)
        , m_sliders(std::move(sliders))
    {
        m_timer.setInterval(1000);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_dtTime = m_dtTime.addSecs(1);
            show();
        });
    }

    // Only the timer changes; the time reached is kept for the next start.
    void setPlaying(bool bPlaying) { bPlaying ? m_timer.start() : m_timer.stop(); }
    // Works while paused too, since it updates the sliders directly and leaves the timer alone.
    void seek(time_t tmTime)
    {
        m_dtTime = QDateTime::fromSecsSinceEpoch(tmTime);
        show();
    }
    void show()
    {
        // qAsConst keeps the range loop from detaching the list, which would copy it if it were
        // shared.
        for (vorel::SingleTimeSlider *pSlider : qAsConst(m_sliders))
            pSlider->OnPlayTime(m_dtTime);
    }

private:
    QDateTime m_dtTime = sampleNow().addSecs(-2 * 3600);
    QTimer m_timer;
    QList<vorel::SingleTimeSlider *> m_sliders;
};

} // namespace

void addSingleTimeLineCard(Page *pPage, int iRow)
{
    QWidget *pBody = pPage->addCard("Single-channel time line", iRow, 0, 1, 2);
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(makeHint("The recordings of " + cameraName(1)
                                + " since yesterday: scheduled in blue, motion in green, alarms in red. Drag the "
                                  "groove to look back, click it to seek; the wheel zooms the maximised look."));

    auto *pNormal = makeSlider("playbackSingleNormal", 1);
    auto *pMaximised = makeSlider("playbackSingleMaximised", 1);
    // The two zoom-out steps belong to the "Maximised, 6 hours" caption below; change them
    // together.
    pMaximised->ShowMaxsize();
    pMaximised->OnSlotZoomOut();
    pMaximised->OnSlotZoomOut();

    auto *pGrid = new QGridLayout;
    pGrid->setColumnStretch(1, 1);
    pGrid->addWidget(makeCaption("Under a video pane", "playbackSingleCaption"), 0, 0);
    pGrid->addWidget(pNormal, 0, 1);
    pGrid->addWidget(makeCaption("Maximised, 6 hours", "playbackSingleCaption"), 1, 0);
    pGrid->addWidget(pMaximised, 1, 1);
    pLayout->addLayout(pGrid);

    // Owned by the card's body, and given both sliders so that they always show the same time.
    auto *pPlayTime = new PlayTime(pBody, {pNormal, pMaximised});
    auto *pButtons = new QHBoxLayout;
    auto *pPlaying = new QCheckBox("Playing");
    pPlaying->setChecked(true);
    // Connected after the box is checked, so the initial state does not start the timer; that
    // happens at the end of this function.
    QObject::connect(pPlaying, &QCheckBox::toggled, pBody, [pPlayTime](bool bOn) { pPlayTime->setPlaying(bOn); });
    auto *pSeek = makeCaption("Click a recording to seek.", "playbackSingleSeek");
    // Both sliders get the same handler. A click on either one updates the label and, through
    // seek(), moves the play time on both.
    for (vorel::SingleTimeSlider *pSlider : {pNormal, pMaximised}) {
        QObject::connect(pSlider, &vorel::SingleTimeSlider::SignalMouseClick, pBody, [=](time_t tmClick) {
            // The date is part of the text because the time line spans two days.
            pSeek->setText("Seek " + cameraName(1) + " to "
                           + QDateTime::fromSecsSinceEpoch(tmClick).toString("yyyy-MM-dd hh:mm:ss"));
            pPlayTime->seek(tmClick);
        });
    }
    pButtons->addWidget(pPlaying);
    pButtons->addWidget(pSeek, 1);
    pLayout->addLayout(pButtons);
    pLayout->addStretch();

    // Shows the starting time right away instead of after the timer's first second.
    pPlayTime->show();
    pPlayTime->setPlaying(true);

    // The pointer rests on the maximised groove: the time under it shows above the groove.
    pPage->addScene("single-time-line-hover", [pMaximised] {
        // Two thirds along the width and halfway down the 60-pixel slider; a width of 900 gives x
        // = 600. The width is read when the scene runs, so it reflects the laid-out size.
        const QPoint pos(pMaximised->width() * 2 / 3, 30);
        // No button is set as pressed, so this is a plain pointer move and not a drag.
        QMouseEvent move(QEvent::MouseMove, pos, pMaximised->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent() delivers the event before it returns, so it can live on the stack.
        QCoreApplication::sendEvent(pMaximised, &move);
    });
}

} // namespace showcase
