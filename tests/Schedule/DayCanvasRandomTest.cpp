/*
 * Drives one schedule day with seeded random drags, hovers, typed times and removals, and compares
 * the day before and after each step. snapshot() copies the bars into plain values,
 * soundnessFault() judges one such copy on its own, and changeFault() judges two copies against
 * what the step was allowed to touch. drag() and type() record that permission in m_pTouched and
 * m_bMayDraw, which the step loop resets before each action. m_pLastPressed outlives a step,
 * because typed times are expected to reach the bar that was pressed last.
 */
#include "DayCanvas.h"
#include "Support/TestMain.h"
#include "Support/Toast.h"

#include <vorel/Calendar/TimeEdit.h>
#include <vorel/Schedule/ScheduleTimeItem.h>

#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>
#include <map>
#include <vector>

using schedule::DayCanvas;
using vorel::ScheduleTimeItem;

namespace {

constexpr int kSteps = 400;
// The day's 1440 minutes over 576 pixels make 2.5 minutes a pixel and 24 pixels an hour.
constexpr int kDayWidth = 576;

struct Bar
{
    QTime begin;
    QTime end;
    int iKind = 0;
    int iX = 0;
    int iWidth = 0;

    // Times and pixels are compared separately, so a bar that shifts on screen while its times
    // stay the same still counts as changed.
    bool operator==(const Bar &other) const
    {
        return begin == other.begin && end == other.end && iKind == other.iKind && iX == other.iX
               && iWidth == other.iWidth;
    }
};

using Day = std::map<const ScheduleTimeItem *, Bar>;

// The keys are bar addresses, which identify a bar across two snapshots. A bar may be deleted
// between them, so the keys of the older one may only be compared, not dereferenced.
Day snapshot(const DayCanvas &day)
{
    Day bars;
    for (const ScheduleTimeItem *pItem : day.bars()) {
        Bar bar;
        pItem->GetGeometry(bar.begin, bar.end);
        bar.iKind = pItem->GetItemType();
        bar.iX = int(pItem->x());
        bar.iWidth = int(pItem->GetBorderRect().width());
        bars[pItem] = bar;
    }
    return bars;
}

QString describe(const Bar &bar)
{
    return QString("%1-%2@%3+%4")
        .arg(schedule::timeText(bar.begin), schedule::timeText(bar.end))
        .arg(bar.iX)
        .arg(bar.iWidth);
}

/// What is wrong with the day, or an empty text.
QString soundnessFault(const Day &day)
{
    std::vector<Bar> bars;
    for (const auto &entry : day) {
        bars.push_back(entry.second);
    }
    // The map is ordered by address, so the bars are sorted by begin first. After that, comparing
    // each bar with the one before it is enough to find an overlap.
    std::sort(bars.begin(), bars.end(), [](const Bar &a, const Bar &b) { return a.begin < b.begin; });
    for (size_t i = 0; i < bars.size(); ++i) {
        const Bar &bar = bars[i];
        if (!(bar.begin < bar.end)) {
            return "reversed " + describe(bar);
        }
        // Periods hold whole minutes. The one exception is an end of 23:59:59, which stands for
        // the end of the day.
        if (bar.begin.second() != 0 || (bar.end.second() != 0 && bar.end != QTime(23, 59, 59))) {
            return "seconds in " + describe(bar);
        }
        if (bar.iWidth < 1 || bar.iX < 0 || bar.iX + bar.iWidth > kDayWidth) {
            return "out of the day " + describe(bar);
        }
        // Both tests are strict, so bars may touch: one that ends at 09:00 and pixel 216 can be
        // followed by one that begins there.
        if (i > 0 && (bars[i - 1].end > bar.begin || bars[i - 1].iX + bars[i - 1].iWidth > bar.iX)) {
            return "overlap of " + describe(bars[i - 1]) + " and " + describe(bar);
        }
    }
    return bars.size() > 8 ? "more than 8 bars" : QString();
}

/// Which bars may differ after an action: at most the touched one, new ones only where the user drew, and bars
/// gone only where they were selected for removal.
QString changeFault(const Day &before, const Day &after, const ScheduleTimeItem *pTouched, bool bMayDraw,
                    const QList<const ScheduleTimeItem *> &removed)
{
    for (const auto &entry : before) {
        const auto it = after.find(entry.first);
        if (it == after.end()) {
            // The removal list holds addresses taken before the deletion, so this is a lookup by
            // address only.
            if (!removed.contains(entry.first)) {
                return "lost " + describe(entry.second);
            }
        } else if (entry.first != pTouched && !(it->second == entry.second)) {
            return "changed untouched " + describe(entry.second) + " into " + describe(it->second);
        }
    }
    int iNew = 0;
    for (const auto &entry : after) {
        iNew += before.count(entry.first) ? 0 : 1;
    }
    // A press on empty space may add one bar or none, since the day may be full. After any other
    // action a new bar is a fault.
    if (iNew > (bMayDraw ? 1 : 0)) {
        return QString("%1 new bars").arg(iNew);
    }
    return QString();
}

} // namespace

/// Plays a user who presses, drags and types at random on one day, and checks after every step that the day's
/// periods stay sound and that nothing changed but what was touched.
class DayCanvasRandomTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsEveryPeriodSound_data();
    void keepsEveryPeriodSound();

private:
    /// The day in its view beside a small time popup that hands typed times to the day, as the week grid does.
    struct Desk
    {
        /// The view reaches past the day on every side, as a host's larger view does.
        DayCanvas day{kDayWidth, 20};
        // The popup has to be declared before the two edits: their initialisers pass it as the
        // parent, and it deletes them as its children.
        QWidget popup;
        vorel::TimeEdit *pBegin = new vorel::TimeEdit(&popup);
        vorel::TimeEdit *pEnd = new vorel::TimeEdit(&popup);
    };

    void drag(Desk &desk, QRandomGenerator &random, QString &strAction);
    void type(Desk &desk, QRandomGenerator &random, QString &strAction);

    // Becomes null by itself when the bar is deleted, so type() then expects no bar to change.
    QPointer<ScheduleTimeItem> m_pLastPressed;
    const ScheduleTimeItem *m_pTouched = nullptr;
    bool m_bMayDraw = false;
};

void DayCanvasRandomTest::initTestCase()
{
    QLoggingCategory::setFilterRules("default.debug=false");
}

void DayCanvasRandomTest::keepsEveryPeriodSound_data()
{
    QTest::addColumn<quint32>("seed");

    // Fixed seeds make each row replay the same sequence, so the step named in a failure message
    // can be reached again.
    for (quint32 nSeed : {1u, 7u, 2024u, 31337u}) {
        QTest::newRow(qPrintable(QString("seed %1").arg(nSeed))) << nSeed;
    }
}

void DayCanvasRandomTest::keepsEveryPeriodSound()
{
    QFETCH(quint32, seed);

    QRandomGenerator random(seed);
    Desk desk;
    // Removal works only on a selected day. Without this line the removal steps would leave every
    // bar in place.
    desk.day.canvas().SetSelected(true);
    desk.pBegin->setDisplayFormat("HH:mm");
    desk.pEnd->setDisplayFormat("HH:mm");
    desk.pEnd->move(0, 30);
    desk.popup.show();
    desk.popup.activateWindow();
    // Keyboard focus needs an active window, and type() sends its keys to the edits in this popup.
    QVERIFY(QTest::qWaitForWindowActive(&desk.popup));
    m_pLastPressed = nullptr;
    // The host's periods need not lie on the pixel grid.
    std::vector<int> minutes;
    // Draws an even count from 0 to 10, enough for up to five periods.
    for (int i = random.bounded(6) * 2; i > 0; --i) {
        minutes.push_back(random.bounded(1440));
    }
    std::sort(minutes.begin(), minutes.end());
    // Pairing the sorted minutes keeps the periods apart: 100, 300, 500 and 700 give 01:40-05:00
    // and 08:20-11:40.
    for (size_t i = 0; i + 1 < minutes.size(); i += 2) {
        desk.day.canvas().AddTimeItem(QTime(0, 0).addSecs(minutes[i] * 60), QTime(0, 0).addSecs(minutes[i + 1] * 60),
                                      vorel::ScheduleData::EventType);
    }
    QVERIFY2(soundnessFault(snapshot(desk.day)).isEmpty(), "the loaded day");

    for (int iStep = 0; iStep < kSteps; ++iStep) {
        const Day before = snapshot(desk.day);
        m_pTouched = nullptr;
        m_bMayDraw = false;
        QList<const ScheduleTimeItem *> removed;
        QString strAction;

        const int iDice = random.bounded(100);
        // Of 100 rolls about 55 drag, 10 hover, 30 type and 5 remove. A hover sets no permission,
        // so it must leave the day as it was.
        if (iDice < 55) {
            drag(desk, random, strAction);
        } else if (iDice < 65) {
            strAction = "hover";
            for (int i = random.bounded(1, 5); i > 0; --i) {
                desk.day.moveTo(random.bounded(-20, kDayWidth + 20), Qt::NoButton);
            }
        } else if (iDice < 95) {
            type(desk, random, strAction);
            // A failed QCOMPARE inside type() returns from type() only, so the failure has to be
            // picked up here to end the test.
            if (QTest::currentTestFailed()) {
                return;
            }
        } else {
            strAction = "remove the selected bars";
            // The selected bars are noted before the deletion, because afterwards the scene can no
            // longer name them.
            for (QGraphicsItem *pItem : desk.day.canvas().selectedItems()) {
                removed << qobject_cast<ScheduleTimeItem *>(pItem->toGraphicsObject());
            }
            desk.day.canvas().DeleteSelectItem();
        }

        const Day after = snapshot(desk.day);
        const QString strWhere = QString("step %1, %2: ").arg(iStep).arg(strAction);
        const QString strSound = soundnessFault(after);
        QVERIFY2(strSound.isEmpty(), qPrintable(strWhere + strSound));
        const QString strChange = changeFault(before, after, m_pTouched, m_bMayDraw, removed);
        QVERIFY2(strChange.isEmpty(), qPrintable(strWhere + strChange));
        if (iStep % 50 == 0) {
            support::dropToasts();
        }
    }
    support::dropToasts();
}

void DayCanvasRandomTest::drag(Desk &desk, QRandomGenerator &random, QString &strAction)
{
    const QList<ScheduleTimeItem *> bars = desk.day.bars();
    int iFrom = random.bounded(kDayWidth);
    if (!bars.isEmpty() && random.bounded(2)) {
        // Aim at a bar, often at one of its edges.
        const ScheduleTimeItem *pBar = bars.at(random.bounded(bars.size()));
        const int iWidth = int(pBar->GetBorderRect().width());
        // Reaches from one pixel left of the bar to one pixel past its right border, so that both
        // sides of each edge get pressed.
        iFrom = int(pBar->x()) + random.bounded(-1, iWidth + 2);
    } else if (random.bounded(8) == 0) {
        // Beside the day, where the view still takes presses.
        iFrom = random.bounded(2) ? random.bounded(-19, 0) : random.bounded(kDayWidth, kDayWidth + 19);
    }
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    const int iKind = random.bounded(20);
    if (iKind == 0) {
        button = Qt::RightButton;
    } else if (iKind == 1) {
        modifiers = Qt::ControlModifier;
    }

    // Now and then the whole drag runs above or below the day.
    const int iY = random.bounded(4) ? 7 : (random.bounded(2) ? -random.bounded(1, 20) : random.bounded(14, 34));
    // The bar is looked up before the press, while the day is still unchanged. A hit allows that
    // bar to change and forbids a new one; a miss allows one new bar and no change to the others.
    ScheduleTimeItem *pHit = desk.day.barAt(QPointF(iFrom, iY));
    m_pTouched = pHit;
    m_bMayDraw = !pHit;
    // A bar that was merely drawn is not recorded, so the typed times are still expected at the
    // bar pressed before it.
    if (pHit) {
        m_pLastPressed = pHit;
    }
    strAction = QString("press %1,%2 (button %3, modifiers %4)").arg(iFrom).arg(iY).arg(button).arg(modifiers);
    desk.day.press(QPointF(iFrom, iY), button, modifiers);
    int iAt = iFrom;
    // With zero moves this is a plain click. Otherwise three moves in four go up to 40 pixels from
    // the last position, and the rest jump anywhere, up to 30 pixels outside the day.
    for (int i = random.bounded(5); i > 0; --i) {
        iAt = random.bounded(4) ? iAt + random.bounded(-40, 41) : random.bounded(-30, kDayWidth + 30);
        strAction += QString(", to %1").arg(iAt);
        desk.day.moveTo(QPointF(iAt, iY), button);
    }
    desk.day.release(QPointF(iAt, iY), button);
}

void DayCanvasRandomTest::type(Desk &desk, QRandomGenerator &random, QString &strAction)
{
    const int iBegin = random.bounded(1440);
    // Two times in three the end lies near the begin, from 30 minutes before to 239 after, so
    // reversed and equal times occur too. It is held within the day: 1400 plus 100 becomes 1439,
    // or 23:59.
    const int iEnd = random.bounded(3) ? qBound(0, iBegin + random.bounded(-30, 240), 1439) : random.bounded(1440);
    const QTime begin = QTime(0, 0).addSecs(iBegin * 60);
    const QTime end = QTime(0, 0).addSecs(iEnd * 60);
    strAction = QString("type %1-%2").arg(begin.toString("HH:mm"), end.toString("HH:mm"));
    m_pTouched = m_pLastPressed;

    for (vorel::TimeEdit *pEdit : {desk.pBegin, desk.pEnd}) {
        // Select the hours, type them, and the edit moves on to the minutes.
        pEdit->setFocus();
        QTest::keyClick(pEdit, Qt::Key_Home);
        QTest::keyClick(pEdit, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(pEdit, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClicks(pEdit, (pEdit == desk.pBegin ? begin : end).toString("HHmm"));
    }
    // Makes sure the edits took the keys as meant before the day is blamed for a wrong period.
    QCOMPARE(desk.pBegin->time(), begin);
    QCOMPARE(desk.pEnd->time(), end);
    QTest::keyClick(desk.pEnd, Qt::Key_Return);
    desk.day.canvas().ModifyTimeItemLastSelect(desk.pBegin->time(), desk.pEnd->time(), &desk.popup);
}

HALVEX_TEST_MAIN(DayCanvasRandomTest)
#include "DayCanvasRandomTest.moc"
