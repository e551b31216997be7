/*
 * Operates the level filter popup like a user, by clicks and keys on its check boxes and buttons,
 * and compares the ticks and the emitted level lists. The fixture shows a filled popup, finds its
 * controls by their text and records each SignalFilter emission. The tests hinge on the difference
 * between what is ticked and what was confirmed: OK emits and keeps the ticks, while other ways of
 * closing go back to the last confirmed set. Since closing hides the popup, a test calls reopen()
 * before its next round.
 */
#include "Support/TestMain.h"

#include <vorel/Charts/TimeSliderFilterPopup.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

using vorel::TimeSliderFilterPopup;

namespace {

/// A popup with the levels of a camera's recordings, shown where a click outside it can land.
struct Fixture
{
    explicit Fixture(const QList<int> &levels = {1, 2, 3})
    {
        for (int iLevel : levels)
            popup.AddTimeLevel(QIcon(), QString("Level %1").arg(iLevel), iLevel);
        reopen();
    }

    void reopen()
    {
        // Away from the screen corner, so that a click 20 pixels left of the popup still has a
        // valid screen position (x 180).
        popup.move(200, 200);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
    }

    // Finds a box by its exact text and gives null if there is none. ticked() and tick() use the
    // result unchecked, so every level passed to them must have its box.
    QCheckBox *box(const QString &strText) const
    {
        for (QCheckBox *pBox : popup.findChildren<QCheckBox *>()) {
            if (pBox->text() == strText)
                return pBox;
        }
        return nullptr;
    }
    QCheckBox *level(int iLevel) const { return box(QString("Level %1").arg(iLevel)); }
    QCheckBox *all() const { return box("All"); }

    QPushButton *button(const QString &strText) const
    {
        for (QPushButton *pButton : popup.findChildren<QPushButton *>()) {
            if (pButton->text() == strText)
                return pButton;
        }
        return nullptr;
    }

    /// The ticked levels, in the order of adding.
    QString ticked(const QList<int> &levels = {1, 2, 3}) const
    {
        QStringList ids;
        for (int iLevel : levels) {
            if (level(iLevel)->isChecked())
                ids << QString::number(iLevel);
        }
        return ids.join(',');
    }

    TimeSliderFilterPopup popup{nullptr};
    // Declared after popup because members are initialised in declaration order, and the spy
    // connects to the popup. It is ready before the constructor body adds levels, so it would
    // catch an emission made while filling.
    QSignalSpy filtered{&popup, &TimeSliderFilterPopup::SignalFilter};
};

void tick(QCheckBox *pBox)
{
    // Aims at the indicator near the left edge. The centre of a box stretched by the layout can
    // lie beyond its text, where a click does not toggle it.
    QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(8, pBox->height() / 2));
}

// Turns each emission into one bracketed list and clears the spy, so the next call reports only
// what came since. "" means that nothing was emitted, whereas "[]" is one emission with no levels.
QString emitted(QSignalSpy &spy)
{
    QStringList lists;
    for (const QList<QVariant> &arguments : spy) {
        QStringList ids;
        for (int iLevel : arguments.at(0).value<QList<int>>())
            ids << QString::number(iLevel);
        lists << '[' + ids.join(',') + ']';
    }
    spy.clear();
    return lists.join(' ');
}

} // namespace

class LevelFilterPopupTest : public QObject
{
    Q_OBJECT

private slots:
    void startsEmptyAndLaysLevelsOutTwoToARow();
    void okConfirmsAndTheOtherWaysOutRestore_data();
    void okConfirmsAndTheOtherWaysOutRestore();
    void allBoxFollowsAndDrivesTheLevels();
    void reportsLevelsInTheOrderOfAdding();
    void refusesALevelThatHasABoxUntilCleared();
    void showsEveryAmpersand();
    void survivesBeingDeletedByTheFilterSlot();
};

void LevelFilterPopupTest::startsEmptyAndLaysLevelsOutTwoToARow()
{
    Fixture empty(QList<int>{});
    QVERIFY(empty.popup.IsEmpty());
    QCOMPARE(empty.all()->checkState(), Qt::Unchecked);
    QVERIFY(empty.popup.windowFlags().testFlag(Qt::Popup));

    Fixture f;
    QVERIFY(!f.popup.IsEmpty());
    QCOMPARE(f.all()->checkState(), Qt::Checked);
    QCOMPARE(f.ticked(), "1,2,3");
    // Levels 1 and 2 share the first row and level 3 starts the second in the left column, with
    // "All" above them.
    const QRect one = f.level(1)->geometry(), two = f.level(2)->geometry(), three = f.level(3)->geometry();
    QCOMPARE(two.top(), one.top());
    QVERIFY(two.left() > one.right());
    QCOMPARE(three.left(), one.left());
    QVERIFY(three.top() > one.bottom());
    QCOMPARE(f.all()->geometry().left(), one.left());
    QVERIFY(f.all()->geometry().bottom() < one.top());
}

void LevelFilterPopupTest::okConfirmsAndTheOtherWaysOutRestore_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("click outside") << "outside";
    QTest::newRow("Escape") << "escape";
}

// First confirms levels 1 and 3 with OK, then changes the ticks to 2 and 3 and leaves by one of
// the other ways. The result must be 1 and 3 again, with "All" back to partial and no emission.
void LevelFilterPopupTest::okConfirmsAndTheOtherWaysOutRestore()
{
    QFETCH(QString, way);
    Fixture f;
    tick(f.level(2));
    QCOMPARE(f.all()->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(f.button("OK"), Qt::LeftButton);
    QCOMPARE(emitted(f.filtered), "[1,3]");
    QVERIFY(!f.popup.isVisible());

    f.reopen();
    tick(f.level(1));
    tick(f.level(2));
    QCOMPARE(f.ticked(), "2,3");
    if (way == "cancel")
        QTest::mouseClick(f.button("Cancel"), Qt::LeftButton);
    else if (way == "outside")
        QTest::mouseClick(&f.popup, Qt::LeftButton, {}, QPoint(-20, f.popup.height() + 20));
    else
        QTest::keyClick(f.level(1), Qt::Key_Escape);

    QVERIFY(!f.popup.isVisible());
    QCOMPARE(f.ticked(), "1,3");
    QCOMPARE(f.all()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(emitted(f.filtered), "");
}

void LevelFilterPopupTest::allBoxFollowsAndDrivesTheLevels()
{
    Fixture f;
    tick(f.level(3));
    QCOMPARE(f.all()->checkState(), Qt::PartiallyChecked);
    // From the partial state a click on "All" ticks everything instead of clearing it. After that
    // it switches between all and none, without passing through partial.
    tick(f.all());
    QCOMPARE(f.ticked(), "1,2,3");
    QCOMPARE(f.all()->checkState(), Qt::Checked);
    tick(f.all());
    QCOMPARE(f.ticked(), "");
    QCOMPARE(f.all()->checkState(), Qt::Unchecked);
    tick(f.all());
    QCOMPARE(f.ticked(), "1,2,3");

    // Unticking the levels one by one leads "All" down to unchecked.
    for (int iLevel : {1, 2, 3})
        tick(f.level(iLevel));
    QCOMPARE(f.all()->checkState(), Qt::Unchecked);
    QTest::mouseClick(f.button("OK"), Qt::LeftButton);
    QCOMPARE(emitted(f.filtered), "[]");

    // A level added now arrives ticked, and "All" counts it among the unticked ones.
    f.popup.AddTimeLevel(QIcon(), "Level 4", 4);
    QCOMPARE(f.ticked({1, 2, 3, 4}), "4");
    QCOMPARE(f.all()->checkState(), Qt::PartiallyChecked);

    // A pick inside the popup but on no control is swallowed.
    f.reopen();
    QTest::mouseClick(&f.popup, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(f.ticked({1, 2, 3, 4}), "4");
    QVERIFY(f.popup.isVisible());
}

void LevelFilterPopupTest::reportsLevelsInTheOrderOfAdding()
{
    // Boxes are made one after the other, so their addresses tend to ascend: add in another order.
    const QList<int> levels = {30, 10, 20, 5};
    Fixture f(levels);
    QTest::mouseClick(f.button("OK"), Qt::LeftButton);
    QCOMPARE(emitted(f.filtered), "[30,10,20,5]");
}

void LevelFilterPopupTest::refusesALevelThatHasABoxUntilCleared()
{
    Fixture f({1, 2});
    tick(f.level(2));
    QTest::mouseClick(f.button("OK"), Qt::LeftButton);
    QCOMPARE(emitted(f.filtered), "[1]");

    // Level 2 is no longer confirmed, but it still has its box.
    f.popup.AddTimeLevel(QIcon(), "Level 2 again", 2);
    f.popup.AddTimeLevel(QIcon(), "Level 1 again", 1);
    // "All" plus two levels: neither repeated level added a box. Level 2 also stays unticked, so a
    // refused addition leaves the existing tick alone.
    QCOMPARE(f.popup.findChildren<QCheckBox *>().size(), 3);
    QCOMPARE(f.ticked({1, 2}), "1");

    f.popup.ClearTimeLevel();
    QVERIFY(f.popup.IsEmpty());
    // Only "All" may remain, and at once: boxes waiting for deferred deletion would still be
    // counted as children.
    QCOMPARE(f.popup.findChildren<QCheckBox *>().size(), 1);
    // Clearing leaves "All" in its former state; the next added level brings it up to date.
    QCOMPARE(f.all()->checkState(), Qt::PartiallyChecked);
    f.popup.AddTimeLevel(QIcon(), "Level 2", 2);
    QCOMPARE(f.ticked({2}), "2");
    QCOMPARE(f.all()->checkState(), Qt::Checked);
    QTest::mouseClick(f.button("OK"), Qt::LeftButton);
    QCOMPARE(emitted(f.filtered), "[2]");
}

void LevelFilterPopupTest::showsEveryAmpersand()
{
    TimeSliderFilterPopup popup(nullptr);
    popup.AddTimeLevel(QIcon(), "Motion & Alarm & Manual", 7);
    QStringList texts;
    for (QCheckBox *pBox : popup.findChildren<QCheckBox *>())
        texts << pBox->text();
    // A single ampersand in a check box text marks a shortcut letter and is not shown, so each one
    // has to be doubled, not just the first.
    QCOMPARE(texts, QStringList({"All", "Motion && Alarm && Manual"}));
}

void LevelFilterPopupTest::survivesBeingDeletedByTheFilterSlot()
{
    auto *pPopup = new TimeSliderFilterPopup(nullptr);
    pPopup->AddTimeLevel(QIcon(), "Motion", 1);
    pPopup->show();
    QPointer<TimeSliderFilterPopup> pWatch(pPopup);
    // The slot deletes the popup, and with it the OK button whose click is still being handled.
    // Neither may be used after the emission, so the closing work has to be done before it.
    QObject::connect(pPopup, &TimeSliderFilterPopup::SignalFilter, [pPopup] { delete pPopup; });
    QPushButton *pOk = nullptr;
    for (QPushButton *pButton : pPopup->findChildren<QPushButton *>())
        pOk = pButton->text() == "OK" ? pButton : pOk;
    QTest::mouseClick(pOk, Qt::LeftButton);
    QVERIFY(pWatch.isNull());
}

HALVEX_TEST_MAIN(LevelFilterPopupTest)
#include "LevelFilterPopupTest.moc"
