/*
 * Checks two buttons that paint a row of segments and find the one under the pointer: RankButton,
 * with equal segments counted from rank 1, and SelfDrawnButton, with segments as wide as their
 * texts and counted from index 0. Painting is read back from a grabbed image, where a style sheet
 * gives marked and unmarked segments plain colours. Clicks are sent at positions worked out from
 * the segment widths and the 6 px gaps, so the tests fail if painting and hit testing drift apart.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/RankButton.h>
#include <vorel/Controls/SelfDrawnButton.h>

namespace {

// Marked segments show red, unmarked ones blue, and the window shows between them.
const char *const kMarkingSheet = "QPushButton { background: blue; border: none; }"
                                  "QPushButton:hover { background: red; }";

// Has to repeat the button's own measure: Arial at 9 points plus 10 px of padding. If Arial is not
// installed, Qt substitutes a font on both sides alike.
int arialWidth(const QString &text)
{
    QFont font("Arial");
    font.setPointSize(9);
    return QFontMetrics(font).horizontalAdvance(text) + 10;
}

// One letter per spot: M marked, u unmarked, anything else for neither.
QString markings(QWidget &button, const QList<int> &xs)
{
    // Grabs the window instead of the button, so that the gaps show the window's background. The
    // spots are therefore mapped from button to window coordinates.
    QWidget *pWindow = button.window();
    const QImage image = pWindow->grab().toImage();
    QString strMarks;
    for (int x : xs) {
        const QColor color = image.pixelColor(button.mapTo(pWindow, QPoint(x, button.height() / 2)));
        strMarks += color == QColor(Qt::red) ? 'M' : color == QColor(Qt::blue) ? 'u' : '-';
    }
    return strMarks;
}

} // namespace

class SegmentedButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void rankClickHitsThePaintedSegments_data();
    void rankClickHitsThePaintedSegments();
    void rankClickGoesOnToTheButton();
    void rankMarksUpToTheCurrentRank();
    void rankRefusesRanksOutsideTheCount();
    void rankToolTipFollowsThePointer();

    void selfDrawnMeasuresItsTextsInArial();
    void selfDrawnClickSelectsASegment();
    void selfDrawnSetCurIndexTakesAnyIndex();
    void selfDrawnShowCountResetsSilently();
    void selfDrawnMarksByDrawType_data();
    void selfDrawnMarksByDrawType();
    void selfDrawnStaysWithinItsTexts();
};

void SegmentedButtonTest::rankClickHitsThePaintedSegments_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("x");
    QTest::addColumn<unsigned>("rank");

    // From rank 2. Three ranks over 200 px: 62 px segments at 0, 68 and 136.
    QTest::newRow("first, right edge") << 3 << 61 << 1u;
    // Two 6 px gaps leave 188 px, and a third of that is 62 whole pixels. The first segment covers
    // 0 to 61, so 62 already lies in the gap and the rank stays.
    QTest::newRow("gap after the first") << 3 << 62 << 2u;
    QTest::newRow("third, left edge") << 3 << 136 << 3u;
    QTest::newRow("third, right edge") << 3 << 197 << 3u;
    // The third segment starts at 136 and ends at 197; the 2 px lost in rounding belong to no
    // segment.
    QTest::newRow("beyond the last") << 3 << 199 << 2u;
    // Five ranks over 200 px: 35 px every 41.
    QTest::newRow("five ranks, fourth") << 5 << 130 << 4u;
    // Four gaps leave 176 px, or 35 for each rank. The fourth starts at 3 * 41 = 123 and so holds
    // 130, while 36 falls in the gap from 35 to 40.
    QTest::newRow("five ranks, gap") << 5 << 36 << 2u;
}

void SegmentedButtonTest::rankClickHitsThePaintedSegments()
{
    QFETCH(int, count);
    QFETCH(int, x);
    QFETCH(unsigned, rank);

    vorel::RankButton button;
    button.resize(200, 30);
    button.SetRankCount(count);
    // Rows that hit no segment expect this 2 again, so a miss can be told from a click on the
    // first rank.
    button.SetCurrentRank(2);

    QTest::mouseClick(&button, Qt::LeftButton, {}, {x, 15});
    QCOMPARE(button.GetCurrentRank(), rank);
}

void SegmentedButtonTest::rankClickGoesOnToTheButton()
{
    vorel::RankButton button;
    button.resize(200, 30);
    support::SignalLog log(&button, {"clicked", "released"});

    // No count is set here, and 150 falls in the third of the three default segments.
    QTest::mouseClick(&button, Qt::LeftButton, {}, {150, 15});
    QCOMPARE(button.GetCurrentRank(), 3u);
    QCOMPARE(log.take(), "released clicked(false)");
    QVERIFY(!button.isDown());

    // The right button is aimed at the first segment, so a rank of 1 would show that it had been
    // taken for a left click.
    QTest::mouseClick(&button, Qt::RightButton, {}, {10, 15});
    QCOMPARE(button.GetCurrentRank(), 3u);
    QCOMPARE(log.take(), "");
}

void SegmentedButtonTest::rankMarksUpToTheCurrentRank()
{
    QWidget window;
    vorel::RankButton button(&window);
    button.setStyleSheet(kMarkingSheet);
    button.resize(200, 30);
    // Near the left edges, clear of the centred texts.
    const QList<int> spots = {3, 65, 71, 139};
    // The spots are 3 px into the first segment, in the first gap, and 3 px into the second and
    // third. The rank starts at 1, so one segment is marked.
    QCOMPARE(markings(button, spots), "M-uu");

    button.SetCurrentRank(3);
    QCOMPARE(markings(button, spots), "M-MM");

    // A count below the rank keeps the rank, so every segment shows marked.
    button.SetRankCount(2);
    QCOMPARE(button.GetCurrentRank(), 3u);
    // Two segments over 200 px are 97 px wide and start at 0 and 103, so both spots are 5 px
    // inside one.
    QCOMPARE(markings(button, {5, 108}), "MM");
}

void SegmentedButtonTest::rankRefusesRanksOutsideTheCount()
{
    vorel::RankButton button;
    button.SetRankCount(4);
    for (int rank : {0, 5, -1}) {
        button.SetCurrentRank(rank);
        // A refused rank leaves the old one in place; 5 is not cut down to 4.
        QCOMPARE(button.GetCurrentRank(), 1u);
    }
    button.SetCurrentRank(4);
    QCOMPARE(button.GetCurrentRank(), 4u);
}

void SegmentedButtonTest::rankToolTipFollowsThePointer()
{
    QWidget window;
    vorel::RankButton button(&window);
    button.setGeometry(0, 0, 200, 30);
    window.show();

    const QList<QPair<int, QString>> spots = {{10, "Low"}, {64, ""}, {100, "Middle"}, {150, "High"}};
    for (const auto &spot : spots) {
        // The order of the spots matters: the move into the gap at 64 has to clear the "Low" left
        // by the spot before it.
        QTest::mouseMove(&button, {spot.first, 10});
        QCOMPARE(button.toolTip(), spot.second);
    }

    // With more ranks than texts, the last segments repeat the last text but have no tool tip.
    button.SetRankCount(4);
    button.SetRankTextList({"Low", "High"});
    // With the top rank set, all four segments are marked, so the images compared below can differ
    // only in their texts.
    button.SetCurrentRank(4);
    button.resize(206, 30); // segments 47 px wide, every 53 px
    const QImage image = button.grab().toImage();
    QCOMPARE(image.copy(106, 0, 47, 30), image.copy(159, 0, 47, 30));
    QVERIFY(image.copy(0, 0, 47, 30) != image.copy(106, 0, 47, 30));
    QTest::mouseMove(&button, {180, 10});
    QCOMPARE(button.toolTip(), "");
}

void SegmentedButtonTest::selfDrawnMeasuresItsTextsInArial()
{
    vorel::SelfDrawnButton button(3, nullptr, vorel::SelfDrawnButton::DrawCurrent);
    // A large bold font that the button must ignore; measuring with it would give a width well
    // above the one expected.
    button.setFont(QFont("Serif", 20, QFont::Bold));
    button.SetTextList({"1", "2", "3"});
    const int w0 = arialWidth("1"), w1 = arialWidth("2"), w2 = arialWidth("3");
    // Each text is followed by a gap of 6 px, the last one included, which makes 18 for three.
    QCOMPARE(button.width(), w0 + w1 + w2 + 18);
    QCOMPARE(button.minimumWidth(), button.maximumWidth());
}

void SegmentedButtonTest::selfDrawnClickSelectsASegment()
{
    vorel::SelfDrawnButton button(3, nullptr, vorel::SelfDrawnButton::DrawCurrent);
    button.SetTextList({"1", "2", "3"});
    button.resize(button.width(), 24);
    // "clicked" is listed so that its absence is checked too: this button handles the left click
    // itself, while RankButton hands it on.
    support::SignalLog log(&button, {"SignalCurChanged", "clicked"});
    const int w0 = arialWidth("1"), w1 = arialWidth("2");

    // In turn: the left edge of the second segment, the same again, the gap before it, the left
    // edge of the third, and the very first pixel. A repeated segment or a gap gives no signal.
    const QList<QPair<int, int>> clicks = {{w0 + 6, 1}, {w0 + 6, 1}, {w0 + 2, 1}, {w0 + w1 + 12, 2}, {0, 0}};
    QStringList expected = {"SignalCurChanged", "", "", "SignalCurChanged", "SignalCurChanged"};
    for (int i = 0; i < clicks.size(); ++i) {
        QTest::mouseClick(&button, Qt::LeftButton, {}, {clicks.at(i).first, 12});
        QCOMPARE(button.GetCurIndex(), clicks.at(i).second);
        QCOMPARE(log.take(), expected.at(i));
    }
    QCOMPARE(button.GetCurSelText(), "1");
    QVERIFY(!button.isDown());

    QTest::mouseClick(&button, Qt::RightButton, {}, {w0 + 6, 12});
    QCOMPARE(button.GetCurIndex(), 0);
}

void SegmentedButtonTest::selfDrawnSetCurIndexTakesAnyIndex()
{
    vorel::SelfDrawnButton button(2, nullptr, vorel::SelfDrawnButton::DrawCurrent);
    button.SetTextList({"Page 1", "Page 2"});
    support::SignalLog log(&button);

    button.SetCurIndex(0);
    QCOMPARE(log.take(), "");
    button.SetCurIndex(1);
    QCOMPARE(log.take(), "SignalCurChanged");
    QCOMPARE(button.GetCurSelText(), "Page 2");

    // An index without a text is stored and signalled like any other; only the text lookup comes
    // back empty.
    button.SetCurIndex(7);
    QCOMPARE(log.take(), "SignalCurChanged");
    QCOMPARE(button.GetCurIndex(), 7);
    QCOMPARE(button.GetCurSelText(), "");
    QCOMPARE(button.GetButtonText(-1), "");
    QCOMPARE(button.GetButtonText(2), "");
    QCOMPARE(button.GetButtonText(0), "Page 1");
}

void SegmentedButtonTest::selfDrawnShowCountResetsSilently()
{
    vorel::SelfDrawnButton button(4, nullptr, vorel::SelfDrawnButton::DrawCurrent);
    button.SetTextList({"1", "2", "3", "4"});
    button.SetCurIndex(3);
    support::SignalLog log(&button);

    // The count is already 4, so nothing is reset and index 3 stays.
    button.SetCurShowCount(4);
    QCOMPARE(button.GetCurIndex(), 3);

    // A new count puts the index back to 0 without SignalCurChanged, so a listener does not hear
    // of this change.
    button.SetCurShowCount(2);
    QCOMPARE(button.GetCurIndex(), 0);
    QCOMPARE(log.take(), "");
    QCOMPARE(button.width(), arialWidth("1") + arialWidth("2") + 12);

    // Without widths for a larger count the width stays.
    button.SetTextList({"1", "2"});
    button.SetCurIndex(1);
    button.SetCurShowCount(3);
    QCOMPARE(button.GetCurIndex(), 0);
    QCOMPARE(button.width(), arialWidth("1") + arialWidth("2") + 12);

    button.SetButtonCount(1);
    // The index is not checked against the count either: with one button, 1 is still taken.
    button.SetCurIndex(1);
    QCOMPARE(button.GetCurIndex(), 1);
    QCOMPARE(button.width(), arialWidth("1") + arialWidth("2") + 12);
}

void SegmentedButtonTest::selfDrawnMarksByDrawType_data()
{
    QTest::addColumn<int>("drawType");
    QTest::addColumn<QString>("marks");

    // One letter for each of the four segments, with index 2 current.
    QTest::newRow("current only") << 0 << "uuMu";
    QTest::newRow("current and before") << 1 << "MMMu";
}

void SegmentedButtonTest::selfDrawnMarksByDrawType()
{
    QFETCH(int, drawType);
    QFETCH(QString, marks);

    QWidget window;
    vorel::SelfDrawnButton button(4, &window, vorel::SelfDrawnButton::DrawType(drawType));
    button.setStyleSheet(kMarkingSheet);
    button.SetTextList({"1", "2", "3", "4"});
    button.resize(button.width(), 24);
    button.SetCurIndex(2);

    QList<int> centres;
    int iLeft = 0;
    for (const char *szText : {"1", "2", "3", "4"}) {
        // Two pixels inside the segment's left edge, which the padding around the centred text
        // keeps clear of glyphs.
        centres << iLeft + 2;
        iLeft += arialWidth(szText) + 6;
    }
    QCOMPARE(markings(button, centres), marks);
}

void SegmentedButtonTest::selfDrawnStaysWithinItsTexts()
{
    QWidget window;
    vorel::SelfDrawnButton button(5, &window, vorel::SelfDrawnButton::DrawCurrentAndBefore);
    button.setStyleSheet(kMarkingSheet);
    button.SetTextList({"1", "2"});
    QCOMPARE(button.width(), arialWidth("1") + arialWidth("2") + 12);

    // Only the two measured segments exist; the rest of the row is neither drawn nor hit.
    button.setMinimumWidth(0);
    // Setting the texts fixed the width, so both limits are lifted before the button can grow to
    // 300 px.
    button.setMaximumWidth(QWIDGETSIZE_MAX);
    button.resize(300, 24);
    button.SetCurIndex(4);
    // Index 4 lies beyond both measured segments, so each counts as before the current one and is
    // marked, while 250 shows the bare window.
    QCOMPARE(markings(button, {2, arialWidth("1") + 8, 250}), "MM-");
    support::SignalLog log(&button);
    QTest::mouseClick(&button, Qt::LeftButton, {}, {250, 12});
    QCOMPARE(log.take(), "");
    QCOMPARE(button.GetCurIndex(), 4);
}

HALVEX_TEST_MAIN(SegmentedButtonTest)
#include "SegmentedButtonTest.moc"
