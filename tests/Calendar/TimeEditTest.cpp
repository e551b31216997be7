/*
 * Drives a time editor through its child line edit, its spin arrows and a direct slot call, then
 * reads back text, time and emitted signals. Each test builds its own editor, and a SignalLog is
 * attached after the setup, so it holds just what the test provokes. take() hands over the entries
 * and empties the log, which is why each check sees one step.
 */
#include "PickerInput.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Calendar/TimeEdit.h>

#include <QLineEdit>
#include <QStyleOptionSpinBox>

namespace {

// Asks the widget's style where the up button lies, so the click lands on it whatever the
// platform's layout is.
QPoint upArrow(const QAbstractSpinBox &edit)
{
    QStyleOptionSpinBox option;
    option.initFrom(&edit);
    option.subControls = QStyle::SC_SpinBoxUp;
    return edit.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &edit).center();
}

} // namespace

class TimeEditTest : public QObject
{
    Q_OBJECT

private slots:
    void showsSeconds();
    void reportsClicksIntoTheTextOnly();
    void takesAPickIntoTheSectionUnderTheCursor_data();
    void takesAPickIntoTheSectionUnderTheCursor();
};

void TimeEditTest::showsSeconds()
{
    vorel::TimeEdit edit(QTime(9, 41, 7));
    QCOMPARE(edit.displayFormat(), "hh:mm:ss");
    QCOMPARE(edit.text(), "09:41:07");
}

void TimeEditTest::reportsClicksIntoTheTextOnly()
{
    vorel::TimeEdit edit(QTime(9, 41, 7));
    edit.resize(120, 24);
    edit.show();
    QLineEdit *pLine = edit.findChild<QLineEdit *>();
    support::SignalLog log(&edit, {"signalClicked"});

    // Counted from 0, character 3 of "09:41:07" is the 4, the first digit of the minutes.
    const QPoint onMinutes = pickers::pointAtCharacter(pLine, 3);
    QTest::mousePress(pLine, Qt::LeftButton, {}, onMinutes);
    // The press alone must stay silent; the signal belongs to the release.
    QCOMPARE(log.take(), "");
    QTest::mouseRelease(pLine, Qt::LeftButton, {}, onMinutes);
    QCOMPARE(log.take(), "signalClicked");
    // The click still reached the text.
    QCOMPARE(edit.currentSection(), QDateTimeEdit::MinuteSection);

    QTest::mouseClick(&edit, Qt::LeftButton, {}, upArrow(edit));
    QCOMPARE(log.take(), "");
}

void TimeEditTest::takesAPickIntoTheSectionUnderTheCursor_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("value");
    QTest::addColumn<QTime>("expected");

    // Rejected picks expect this unchanged time. The 250 ms show that a pick leaves the
    // milliseconds alone.
    const QTime before(10, 30, 15, 250);
    QTest::newRow("hour") << 0 << 14 << QTime(14, 30, 15, 250);
    QTest::newRow("minute") << 1 << 7 << QTime(10, 7, 15, 250);
    QTest::newRow("second") << 2 << 55 << QTime(10, 30, 55, 250);
    QTest::newRow("hour out of range") << 0 << 25 << before;
    QTest::newRow("second out of range") << 2 << 60 << before;
    QTest::newRow("negative minute") << 1 << -1 << before;
}

void TimeEditTest::takesAPickIntoTheSectionUnderTheCursor()
{
    QFETCH(int, section);
    QFETCH(int, value);
    QFETCH(QTime, expected);

    vorel::TimeEdit edit(QTime(10, 30, 15, 250));
    edit.setCurrentSectionIndex(section);
    support::SignalLog log(&edit, {"timeChanged"});
    edit.onChangeTime(value);
    QCOMPARE(edit.time(), expected);
    // timeChanged must be logged exactly when the time differs from the start: hour 25 leaves the
    // log empty, hour 14 does not.
    QCOMPARE(log.take().isEmpty(), expected == QTime(10, 30, 15, 250));
}

HALVEX_TEST_MAIN(TimeEditTest)
#include "TimeEditTest.moc"
