/*
 * Exercises a plain slider, a rank slider that snaps to named levels, and a line edit tied to a
 * slider. Rank tests follow one path: a value arrives by setValue, by OnSetRankValue or by a drag,
 * is moved to the nearest level, and the new rank is signalled as an index and then as a name.
 * Signal logs hold the exact order and also show which signals must stay away. Mouse tests ask the
 * style for the handle's place, since a press there drags while a press on the groove jumps.
 */
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Common/ToolTip.h>
#include <vorel/Controls/RankSlider.h>
#include <vorel/Controls/SliderLineEdit.h>

#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>

#include <climits>

namespace {

// Where the style puts the handle now; a test presses there to drag.
QPoint handleCentre(QSlider *pSlider)
{
    // Filled by hand because QSlider's own initStyleOption() is protected. The fields must match
    // the slider's state, or the style would place the handle elsewhere.
    QStyleOptionSlider option;
    option.initFrom(pSlider);
    option.orientation = pSlider->orientation();
    option.minimum = pSlider->minimum();
    option.maximum = pSlider->maximum();
    option.sliderPosition = pSlider->sliderPosition();
    option.sliderValue = pSlider->value();
    // A vertical slider has its minimum at the bottom unless its appearance is inverted; this
    // holds for sliders that are not.
    option.upsideDown = pSlider->orientation() == Qt::Vertical;
    option.subControls = QStyle::SC_All;
    return pSlider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, pSlider).center();
}

// Counts exact matches only, so the blended pixels at the edges of smoothed letters are left out.
int countPixels(const QImage &image, const QColor &color)
{
    int iCount = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            iCount += image.pixelColor(x, y) == color;
    }
    return iCount;
}

// A horizontal rank slider 0..100 with three levels, shown.
struct Levels
{
    // Three names over 0 to 100 put the levels at 0, 50 and 100, the values the tests below count
    // on.
    Levels()
    {
        slider.setRange(0, 100);
        slider.resize(200, 40);
        slider.SetTickStrings({"Low", "Mid", "High"});
        slider.show();
    }

    vorel::RankSlider slider{Qt::Horizontal};
};

} // namespace

class SliderTest : public QObject
{
    Q_OBJECT

private slots:
    void jumpsToAClickOnTheGroove();
    void ignoresButtonsThatDoNotSetPages();
    void showsTheValueAsATip();
    void snapsToTheNearestRank_data();
    void snapsToTheNearestRank();
    void rankValuesSpanTheRange_data();
    void rankValuesSpanTheRange();
    void dragAnnouncesTheRankOnRelease();
    void setsRanksByIndex();
    void survivesDeletionFromARankSlot();
    void movesFreelyWithoutNames();
    void paintsNamesOnlyWhenAsked();
    void editAndSliderFollowEachOther_data();
    void editAndSliderFollowEachOther();
};

void SliderTest::jumpsToAClickOnTheGroove()
{
    vorel::Slider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    // An odd width makes x = 100 the exact middle, which stands for 50.
    slider.resize(201, 24);
    slider.show();
    support::SignalLog log(&slider, {"valueChanged", "sliderPressed", "SignalValueChangedReleased"});

    QTest::mousePress(&slider, Qt::LeftButton, {}, {100, 12});
    QCOMPARE(slider.value(), 50);
    // The jump sets the value without starting a drag, so sliderPressed is missing from the log as
    // well.
    QVERIFY(!slider.isSliderDown());
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, {100, 12});
    QCOMPARE(log.take(), "valueChanged(50) SignalValueChangedReleased(50)");

    // On the handle a press only starts a drag; without a move nothing changes.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, handleCentre(&slider));
    QCOMPARE(log.take(), "sliderPressed");
}

void SliderTest::ignoresButtonsThatDoNotSetPages()
{
    vorel::Slider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(201, 24);
    slider.show();
    // Checks the ground this test stands on: under a style that also set pages with the right
    // button, the click below would rightly move the slider.
    QCOMPARE(slider.style()->styleHint(QStyle::SH_Slider_PageSetButtons), int(Qt::LeftButton));

    QTest::mouseClick(&slider, Qt::RightButton, {}, {150, 12});
    QCOMPARE(slider.value(), 0);

    vorel::Slider fixed(Qt::Horizontal);
    // A range of one value leaves nothing to jump to, and the press must not even start a drag.
    fixed.setRange(5, 5);
    fixed.resize(201, 24);
    fixed.show();
    support::SignalLog log(&fixed, {"valueChanged", "sliderPressed"});
    QTest::mouseClick(&fixed, Qt::LeftButton, {}, {150, 12});
    QCOMPARE(log.take(), "");
}

void SliderTest::showsTheValueAsATip()
{
    vorel::Slider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(201, 24);
    slider.SetToolTipVisible(true);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    vorel::ToolTip::HideTipImmediately();
    // x = 300 lies outside the 201 px slider, so the first wheel turn happens with the pointer
    // away.
    QTest::mouseMove(&slider, {300, 12});
    QVERIFY(!slider.underMouse());

    support::turnWheel(&slider, {100, 12}, 1);
    QVERIFY(slider.value() > 0);
    // The tip is shown from the event loop, so pending events have to run before its absence means
    // anything.
    QCoreApplication::processEvents();
    QVERIFY(!vorel::ToolTip::IsVisible());

    // Coming in shows the value at once; a change shows it once the event loop runs.
    QTest::mouseMove(&slider, {100, 12});
    QVERIFY(slider.underMouse());
    QCOMPARE(vorel::ToolTip::Text(), QString::number(slider.value()));
    vorel::ToolTip::HideTipImmediately();
    support::turnWheel(&slider, {100, 12}, 1);
    // Still hidden straight after the turn; the next line lets the event loop run until the tip
    // appears.
    QVERIFY(!vorel::ToolTip::IsVisible());
    QTRY_VERIFY(vorel::ToolTip::IsVisible());
    QCOMPARE(vorel::ToolTip::Text(), QString::number(slider.value()));
    vorel::ToolTip::HideTipImmediately();
}

void SliderTest::snapsToTheNearestRank_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    // Empty where the rank stays the same; the test then trims the leading space of what it
    // expects.
    QTest::addColumn<QString>("announced");

    QTest::newRow("just below halfway") << 24 << 0 << "";
    // The levels are 50 apart, so 25 is the first value that goes to the middle one and 24 falls
    // back to 0.
    QTest::newRow("halfway goes up") << 25 << 50 << "SignalRankChanged(1) SignalRankChanged(Mid)";
    QTest::newRow("nearer the top") << 76 << 100 << "SignalRankChanged(2) SignalRankChanged(High)";
    QTest::newRow("at the top") << 100 << 100 << "SignalRankChanged(2) SignalRankChanged(High)";
}

void SliderTest::snapsToTheNearestRank()
{
    QFETCH(int, value);
    QFETCH(int, snapped);
    QFETCH(QString, announced);

    Levels levels;
    support::SignalLog log(&levels.slider, {"SignalRankChanged", "valueChanged"});
    // With 76 the slider ends at 100, yet the log holds both rank signals first and then
    // valueChanged(76).
    levels.slider.setValue(value);
    QCOMPARE(levels.slider.value(), snapped);
    // valueChanged tells only of the value set; the snap is quiet.
    QCOMPARE(log.take(), (announced + QString(" valueChanged(%1)").arg(value)).trimmed());
}

void SliderTest::rankValuesSpanTheRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("ranks");
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("even steps") << 0 << 100 << 3 << QList<int>{0, 50, 100};
    // A span of 10 over three steps gives 3.33 and 6.67, which are cut to 3 and 6; the last rank
    // still meets the maximum.
    QTest::newRow("rounded down") << 0 << 10 << 4 << QList<int>{0, 3, 6, 10};
    QTest::newRow("negative") << -10 << 10 << 3 << QList<int>{-10, 0, 10};
    // The span is 4294967295, too large for an int. Half of it, cut to 2147483647 and added to
    // INT_MIN, is -1.
    QTest::newRow("whole int range") << INT_MIN << INT_MAX << 3 << QList<int>{INT_MIN, -1, INT_MAX};
    // The multiplication has to come before the division: 3 * INT_MAX / 4 is 1610612735, while
    // three times the rounded quarter would be 2 less. The product needs more than 32 bits.
    QTest::newRow("wide positive") << 0 << INT_MAX << 5 << QList<int>{0, 536870911, 1073741823, 1610612735, INT_MAX};
}

void SliderTest::rankValuesSpanTheRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, ranks);
    QFETCH(QList<int>, values);

    vorel::RankSlider slider(Qt::Horizontal);
    slider.setRange(minimum, maximum);
    QStringList names;
    for (int i = 0; i < ranks; ++i)
        names << QString("Level %1").arg(i);
    slider.SetTickStrings(names);

    // Runs downwards because the slider starts at rank 0, where asking for rank 0 first would
    // change nothing.
    for (int iRank = ranks - 1; iRank >= 0; --iRank) {
        slider.OnSetRankValue(iRank);
        QCOMPARE(slider.value(), values.at(iRank));
        QCOMPARE(slider.GetCurTickString(), names.at(iRank));
    }
    // Each rank value stays where it is.
    for (int iRank = 0; iRank < ranks; ++iRank) {
        // Rounded values must lead back to their own rank, or a snapped slider would drift when
        // its value is set again.
        slider.setValue(values.at(iRank));
        QCOMPARE(slider.value(), values.at(iRank));
    }
}

void SliderTest::dragAnnouncesTheRankOnRelease()
{
    Levels levels;
    vorel::RankSlider &slider = levels.slider;
    support::SignalLog log(&slider, {"SignalRankChanged", "SignalValueChangedReleased"});

    const QPoint from = handleCentre(&slider);
    QTest::mousePress(&slider, Qt::LeftButton, {}, from);
    QVERIFY(slider.isSliderDown());
    support::moveMouse(&slider, from + QPoint(120, 0), Qt::LeftButton);
    support::moveMouse(&slider, from + QPoint(190, 0), Qt::LeftButton);
    // During the drag the value moves freely between levels. Past 75 it is nearer to the top, so
    // the release will snap to 100.
    QVERIFY(slider.value() > 76 && slider.value() <= 100);
    // No rank is announced while the button is held, though the value has already passed the
    // middle level.
    QCOMPARE(log.take(), "");

    QTest::mouseRelease(&slider, Qt::LeftButton, {}, from + QPoint(190, 0));
    QCOMPARE(slider.value(), 100);
    QCOMPARE(log.take(), "SignalRankChanged(2) SignalRankChanged(High) SignalValueChangedReleased(100)");
    QCOMPARE(slider.GetCurTickString(), "High");
}

void SliderTest::setsRanksByIndex()
{
    Levels levels;
    support::SignalLog log(&levels.slider, {"SignalRankChanged", "valueChanged"});

    levels.slider.OnSetRankValue(1);
    QCOMPARE(levels.slider.value(), 50);
    // The value went from 0 to 50, but valueChanged stays out of the log; a rank set by index is
    // told by the rank signals alone.
    QCOMPARE(log.take(), "SignalRankChanged(1) SignalRankChanged(Mid)");
    levels.slider.OnSetRankValue(1);
    // Ranks run from 0 to 2 here, so 3 and -1 are ignored and not cut to the nearest end.
    levels.slider.OnSetRankValue(3);
    levels.slider.OnSetRankValue(-1);
    QCOMPARE(log.take(), "");
    QCOMPARE(levels.slider.value(), 50);
}

void SliderTest::survivesDeletionFromARankSlot()
{
    const QPointer<vorel::RankSlider> pSlider = new vorel::RankSlider(Qt::Horizontal);
    pSlider->SetTickStrings({"Low", "Mid", "High"});
    // The int signal comes before the one with the name, so the slider is gone while its own call
    // is still running. After emitting, that call must not touch the object or send the second
    // signal without checking that it still exists.
    connect(pSlider, qOverload<int>(&vorel::RankSlider::SignalRankChanged), [&] { delete pSlider; });

    pSlider->OnSetRankValue(2);
    QVERIFY(!pSlider);
}

void SliderTest::movesFreelyWithoutNames()
{
    vorel::RankSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    // A single name makes no scale: there are no ticks, no snapping and no current name.
    slider.SetTickStrings({"Only"});
    QCOMPARE(slider.tickPosition(), QSlider::NoTicks);
    support::SignalLog log(&slider, {"SignalRankChanged"});

    slider.setValue(37);
    QCOMPARE(slider.value(), 37);
    QCOMPARE(slider.GetCurTickString(), "");
    QCOMPARE(log.take(), "");
}

void SliderTest::paintsNamesOnlyWhenAsked()
{
    const QColor red(255, 0, 0);
    const auto redPixels = [&](const QStringList &names, vorel::RankSlider::TextPosition position) {
        vorel::RankSlider slider(Qt::Horizontal);
        slider.resize(200, 40);
        slider.SetTextColor(red);
        slider.SetTickStrings(names);
        slider.SetTextPosition(position);
        // grab() paints the slider without its ever being shown. Red is used for the text alone,
        // so the count tells whether names were drawn.
        return countPixels(slider.grab().toImage(), red);
    };
    QCOMPARE(vorel::RankSlider(Qt::Horizontal).GetTextColor(), QColor(71, 71, 71));

    QVERIFY(redPixels({"Low", "Mid", "High"}, vorel::RankSlider::TextBelow) > 20);
    QCOMPARE(redPixels({"Low", "Mid", "High"}, vorel::RankSlider::NoText), 0);
    // Two names are not drawn even with TextBelow, unlike the three above.
    QCOMPARE(redPixels({"Low", "High"}, vorel::RankSlider::TextBelow), 0);
}

void SliderTest::editAndSliderFollowEachOther_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    // 25 is cut to the maximum of 20, and the field is rewritten to match.
    QTest::newRow("above the range") << "25" << 20 << "20";
    // Text that gives no number leads to the minimum of 10, not back to the 12 set before.
    QTest::newRow("empty") << "" << 10 << "10";
    QTest::newRow("not a number") << "x" << 10 << "10";
    QTest::newRow("inside the range") << "15" << 15 << "15";
}

void SliderTest::editAndSliderFollowEachOther()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shown);

    vorel::SliderLineEdit edit;
    QCOMPARE(edit.objectName(), "UiSliderLineEditClass");
    edit.SetRange(10, 20);
    auto *pLineEdit = edit.findChild<QLineEdit *>("lineEdit");
    auto *pSlider = edit.findChild<vorel::Slider *>("horizontalSlider");
    QVERIFY(pLineEdit && pSlider);
    QCOMPARE(pLineEdit->text(), "10");
    // Moves away from the minimum, so a 10 afterwards can only come from the typed text.
    edit.SetValue(12);
    QCOMPARE(pLineEdit->text(), "12");

    support::SignalLog log(pSlider, {"valueChanged"});
    pLineEdit->setText(typed);
    // setText() does not emit textEdited as typing does, so the slot is called directly with the
    // same text.
    edit.OnTextEditChanged(typed);
    QCOMPARE(edit.GetValue(), value);
    QCOMPARE(pLineEdit->text(), shown);
    // The inner slider takes the new value without valueChanged, which keeps the two children from
    // setting each other in turn.
    QCOMPARE(log.take(), "");
}

HALVEX_TEST_MAIN(SliderTest)
#include "SliderTest.moc"
