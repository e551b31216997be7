/*
 * Shows two multi-channel time lines, a full one with 16 cameras and a compact one with 6, driven
 * by one shared play clock. fill() gives a slider its rows, generated recordings and filter
 * levels. Each card then registers its slider with the PlayClock, which sends the play time to
 * every registered slider once a second. The clock is created first and started last, after both
 * sliders have been added.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Charts/MultiTimeSlider.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

namespace showcase {
namespace {

using Segment = vorel::struTimeSliderData::TimeSegmentParam;

// PlayClock::show() also uses kCompactChannels as its row count for every slider it follows, so
// none of them may have fewer rows.
constexpr int kChannels = 16;
constexpr int kCompactChannels = 6;

// The level number links a segment to its entry in the filter: recordingsOf() writes it into the
// segments and fill() registers it with AddTimeLevel().
struct Kind
{
    int iLevel;
    const char *szName;
    const char *szIcon;
    QColor colour;
};

// Scheduled recording under motion and alarm events, coloured as on the single-channel time line; higher levels
// paint over lower ones.
const Kind g_kinds[] = {
    {0, "Scheduled", "manual", QColor(58, 112, 178)},
    {1, "Motion", "motion", QColor(62, 168, 98)},
    {2, "Alarm", "alarm", QColor(214, 78, 64)},
};

// Midnight at the start of the sample day; recording times are second offsets from it.
QDateTime dayOfRecordings()
{
    return sampleNow().date().startOfDay();
}

/// One camera's day: every other camera records on a schedule with gaps, all of them record motion bursts and an
/// alarm now and then. The same camera always gets the same day.
QList<Segment> recordingsOf(int iCamera)
{
    // A fixed seed per camera, 4195 for camera 2, makes the day repeatable. The draws share one
    // sequence, so adding or reordering one changes everything after it.
    QRandomGenerator random(quint32(4001 + iCamera * 97));
    const QDateTime dtDay = dayOfRecordings();
    QList<Segment> list;
    // Odd cameras fail the condition at once and get no scheduled recording, though the first draw
    // is still made. Even ones start within the first half hour.
    for (qint64 llAt = random.bounded(1800); iCamera % 2 == 0 && llAt < 86400;) {
        // Between 30 minutes and just under three and a half hours.
        const qint64 llLength = 1800 + random.bounded(3 * 3600);
        // The end is cut at the next midnight: a block starting at second 80000 with length 10000
        // ends at 86400, and the loop then stops.
        list.append({dtDay.addSecs(llAt), dtDay.addSecs(std::min<qint64>(llAt + llLength, 86400)),
                     QBrush(g_kinds[0].colour), g_kinds[0].iLevel});
        // The gap before the next block is less than 40 minutes and may be zero.
        llAt += llLength + random.bounded(40 * 60);
    }
    // 30 to 54 events depending on the camera: for camera 7, 7 % 5 * 6 adds 12 and makes 42.
    for (int i = 0; i < 30 + iCamera % 5 * 6; ++i) {
        const qint64 llAt = random.bounded(86000);
        // About one event in eight is an alarm, the rest are motion.
        const Kind &kind = random.bounded(8) == 0 ? g_kinds[2] : g_kinds[1];
        list.append(
            {dtDay.addSecs(llAt), dtDay.addSecs(llAt + 60 + random.bounded(600)), QBrush(kind.colour), kind.iLevel});
    }
    return list;
}

void fill(vorel::MultiTimeSlider *pSlider, int iChannels)
{
    const QDate day = dayOfRecordings().date();
    // Rows are numbered from 0, and the same index selects the row's name, its recordings and its
    // camera.
    pSlider->SetTimeSliderCount(uint(iChannels));
    // The first and last day are the same, so the range is a single day.
    pSlider->SetTimeRange(day, day);
    QStringList names;
    QMap<uint, QList<Segment>> recordings;
    for (int i = 0; i < iChannels; ++i) {
        names << cameraName(i);
        recordings.insert(uint(i), recordingsOf(i));
    }
    pSlider->SetChartNames(names);
    pSlider->AddTime(recordings);
    for (const Kind &kind : g_kinds)
        pSlider->AddTimeLevel(QIcon(QString(":/images/playback/%1.png").arg(kind.szIcon)), kind.szName, kind.iLevel);
}

/// The play time of the page: starts two hours before the sample's "now" and runs in real time while playing.
class PlayClock : public QObject
{
public:
    explicit PlayClock(QObject *pParent)
        : QObject(pParent)
    {
        m_timer.setInterval(1000);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    // Keeps the pointer without taking ownership. The slider gets its first play time at the next
    // show().
    void follow(vorel::MultiTimeSlider *pSlider) { m_sliders << pSlider; }
    // Stopping leaves m_uTime as it is, so playing resumes where it was paused.
    void setPlaying(bool bPlaying) { bPlaying ? m_timer.start() : m_timer.stop(); }
    void show()
    {
        // Row r is placed r * 240 seconds ahead, so row 5 is 20 minutes ahead of row 0. The last
        // argument is true for row 0 only.
        for (vorel::MultiTimeSlider *pSlider : m_sliders) {
            if (pSlider->IsSyncTime())
                pSlider->SetSyncTime(m_uTime);
            // Unsynchronised, each channel plays on its own; they drift apart by a few minutes.
            for (uint r = 0; r < kCompactChannels; ++r)
                pSlider->SetPlayTime(r, m_uTime + r * 240, r == 0);
        }
    }

private:
    // Time advances by counting timer ticks, not by reading the system clock, so it stays in the
    // sample's time.
    void tick()
    {
        ++m_uTime;
        show();
    }

    // Seconds since the epoch.
    uint m_uTime = uint(sampleNow().addSecs(-2 * 3600).toSecsSinceEpoch());
    QTimer m_timer;
    QList<vorel::MultiTimeSlider *> m_sliders;
};

void addChannelsCard(Page *pPage, int iRow, PlayClock *pClock)
{
    QWidget *pBody = pPage->addCard("16-channel time line", iRow, 0);
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(makeHint("The recordings of " + siteNames().value(0)
                                + ", one row per camera. Drag the time scale to look back, turn the wheel to zoom; "
                                  "the orange line is the play time, which every row follows."));
    auto *pSlider = new vorel::MultiTimeSlider;
    pSlider->setObjectName("playbackChannels");
    fill(pSlider, kChannels);
    // Eight rows show at a time; the scroll bar reaches the others.
    pSlider->setFixedHeight(8 * 24 + 50 + 2);
    pLayout->addWidget(pSlider);

    auto *pButtons = new QHBoxLayout;
    auto *pFilter = new QPushButton("Filter levels...");
    QObject::connect(pFilter, &QPushButton::clicked, pSlider, &vorel::MultiTimeSlider::OnPopupFilterMenu);
    auto *pPlaying = new QCheckBox("Playing");
    // Checked before the connection is made, so this does not start the clock;
    // addMultiTimeLineCards() does that once both sliders follow it.
    pPlaying->setChecked(true);
    QObject::connect(pPlaying, &QCheckBox::toggled, pBody, [pClock](bool bOn) { pClock->setPlaying(bOn); });
    auto *pClicked = new QLabel("Click a recording of " + cameraName(0) + " to seek.");
    pClicked->setObjectName("playbackSeek");
    // SignalMouseClick is overloaded, and qOverload picks the variant that carries a time.
    QObject::connect(pSlider, qOverload<time_t>(&vorel::MultiTimeSlider::SignalMouseClick), pClicked,
                     [pClicked](time_t tmClick) {
                         pClicked->setText("Seek " + cameraName(0) + " to "
                                           + QDateTime::fromSecsSinceEpoch(tmClick).toString("hh:mm:ss"));
                     });
    pButtons->addWidget(pFilter);
    pButtons->addWidget(pPlaying);
    pButtons->addWidget(pClicked, 1);
    pLayout->addLayout(pButtons);
    pClock->follow(pSlider);
}

void addCompactCard(Page *pPage, int iRow, PlayClock *pClock)
{
    QWidget *pBody = pPage->addCard("Simplified time line", iRow, 1);
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(makeHint("The compact look of a small playback window: 10 px rows, no calendar. Here the "
                                "channels play on their own, and only the first one shows its play line."));
    auto *pSlider = new vorel::MultiTimeSlider;
    pSlider->setObjectName("playbackCompact");
    // The compact look is switched on before fill() adds the rows.
    pSlider->SetShowSimplifyMode();
    fill(pSlider, kCompactChannels);
    // PlayClock::show() asks IsSyncTime() to decide whether a slider gets one common time; this
    // card wants separate times per channel.
    pSlider->CloseSynTime();
    pSlider->SetSpanType(vorel::OneScale1Hour);
    // Six rows of 10 pixels plus 12 more make 72, so the height follows the channel count.
    pSlider->setFixedHeight(kCompactChannels * 10 + 10 + 2);
    pLayout->addWidget(pSlider);
    pLayout->addStretch();
    pClock->follow(pSlider);
}

} // namespace

void addMultiTimeLineCards(Page *pPage, int iRow)
{
    // Owned by the page, as both cards share it.
    auto *pClock = new PlayClock(pPage);
    addChannelsCard(pPage, iRow, pClock);
    addCompactCard(pPage, iRow, pClock);
    // Sets the play time at once; the timer's first tick comes only after a second.
    pClock->show();
    pClock->setPlaying(true);
}

} // namespace showcase
