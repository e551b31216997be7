/*
 * Checks a bar that fills up to three thirds with colour according to a strength and a display
 * mode. Painting is judged by rendering the bar into a transparent image and turning its middle
 * row into text, so that a data row can spell out the expected pixels. Setter signals are
 * collected by a SignalLog and paint events counted by an event filter, which together show that a
 * write is reported but does not by itself repaint. The last test links two bars by signature text
 * through queued connections.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/PasswordStrengtrhWidget.h>

using Bar = vorel::PasswordStrengtrhWidget;

namespace {

QString nameOf(const QColor &color)
{
    // Alpha comes first because a fully transparent pixel has no visible colour to name. Colours
    // without a name here are given in hex, such as "#204060".
    if (color.alpha() == 0)
        return "clear";
    if (color == Qt::red)
        return "red";
    if (color == Qt::yellow)
        return "yellow";
    if (color == Qt::green)
        return "green";
    return color.name();
}

/// The colours along the bar's middle row as runs: "red 0-32 clear 33-99".
QString colourRuns(Bar &bar)
{
    // Drawn without a window background, so that what the bar leaves clear stays clear.
    QImage image(bar.size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without the fill the untouched ones could read as
    // anything.
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background and the children.
    bar.render(&image, {}, {}, QWidget::RenderFlags());
    const int y = image.height() / 2;
    QStringList runs;
    int iStart = 0;
    // x runs one past the last pixel so that the final run is closed too, and the bounds test
    // comes first so that no pixel beyond the edge is read. In a 100 pixel row that is red up to
    // 32, x = 33 ends "red 0-32" and x = 100 ends "clear 33-99".
    for (int x = 1; x <= image.width(); ++x) {
        if (x < image.width() && image.pixelColor(x, y) == image.pixelColor(iStart, y))
            continue;
        runs << QString("%1 %2-%3").arg(nameOf(image.pixelColor(iStart, y))).arg(iStart).arg(x - 1);
        iStart = x;
    }
    return runs.join(' ');
}

/// Counts the paint events that reach a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *pWidget) { pWidget->installEventFilter(this); }
    // Resets the count, so each call covers only the paints since the one before.
    int take() { return std::exchange(m_iCount, 0); }

protected:
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        m_iCount += pEvent->type() == QEvent::Paint;
        // Returning false passes the event on, so the widget still paints while being counted.
        return false;
    }

private:
    int m_iCount = 0;
};

} // namespace

class PasswordStrengthTest : public QObject
{
    Q_OBJECT

private slots:
    void paintsTheThirds_data();
    void paintsTheThirds();
    void startsEmptyWithTheDefaults();
    void settersReportEveryWrite();
    void onlyAResizeRepaints();
    void signalsCrossQueuedConnectionsByName();
};

void PasswordStrengthTest::paintsTheThirds_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("runs");

    // QTest checks the type of each streamed value against its column, so enumerators go in as
    // int.
    const int plain = Bar::PlainDisplay;
    const int own = Bar::ColourPerThird;
    QTest::newRow("no strength") << 100 << plain << int(Bar::NoStrength) << "clear 0-99";
    // 100 / 3 rounds to 33, so the thirds cover 0-32, 33-65 and 66-98 and pixel 99 stays clear. In
    // this mode every filled third takes the colour of the level reached.
    QTest::newRow("strong") << 100 << plain << int(Bar::Strong) << "green 0-98 clear 99-99";
    QTest::newRow("medium") << 100 << plain << int(Bar::Medium) << "yellow 0-65 clear 66-99";
    QTest::newRow("weak") << 100 << plain << int(Bar::Weak) << "red 0-32 clear 33-99";
    // Here each filled third keeps its own colour, whatever the level.
    QTest::newRow("strong, own colours") << 100 << own << int(Bar::Strong)
                                         << "red 0-32 yellow 33-65 green 66-98 clear 99-99";
    QTest::newRow("medium, own colours") << 100 << own << int(Bar::Medium) << "red 0-32 yellow 33-65 clear 66-99";
    // This mode lifts a missing strength to weak; the row after it shows that a real strength is
    // left alone.
    QTest::newRow("unknown as weak") << 100 << int(Bar::UnknownAsWeak) << int(Bar::NoStrength)
                                     << "red 0-32 clear 33-99";
    QTest::newRow("unknown as weak keeps strong")
        << 100 << int(Bar::UnknownAsWeak) << int(Bar::Strong) << "green 0-98 clear 99-99";
    // A value that is none of the strengths fills nothing.
    QTest::newRow("not a strength") << 100 << own << 0x5 << "clear 0-99";
    // 101 / 3 rounds to thirds 34 wide at 0, 33 and 67: the first two share pixel 33, and the first wins it.
    QTest::newRow("odd width") << 101 << own << int(Bar::Strong) << "red 0-33 yellow 34-66 green 67-100";
}

void PasswordStrengthTest::paintsTheThirds()
{
    QFETCH(int, width);
    QFETCH(int, mode);
    QFETCH(int, strength);
    QFETCH(QString, runs);

    // The first colour is the background. Keeping it transparent lets unfilled pixels read as
    // "clear".
    Bar bar(Qt::transparent, Qt::red, Qt::yellow, Qt::green, Bar::PasswordStrength(strength), Bar::DisplayMode(mode));
    bar.resize(width, 6);
    QCOMPARE(colourRuns(bar), runs);
}

void PasswordStrengthTest::startsEmptyWithTheDefaults()
{
    Bar bar;
    QCOMPARE(bar.lowLevelColor(), QColor(Qt::transparent));
    QCOMPARE(bar.weakColor(), QColor(Qt::red));
    QCOMPARE(bar.mediumColor(), QColor(Qt::yellow));
    QCOMPARE(bar.strongColor(), QColor(Qt::green));
    QCOMPARE(int(bar.passwordStrength()), 0x111);
    QCOMPARE(int(bar.displayMode()), 0x1000);

    // A style sheet sets the colours as properties; the background one fills the whole bar.
    bar.setStyleSheet("vorel--PasswordStrengtrhWidget { qproperty-lowLevelColor: #204060; }");
    bar.resize(30, 4);
    // qproperty values are applied when a widget is polished, which has to be forced for a bar
    // that is not shown.
    bar.ensurePolished();
    QCOMPARE(colourRuns(bar), "#204060 0-29");
}

void PasswordStrengthTest::settersReportEveryWrite()
{
    Bar bar;
    support::SignalLog log(&bar);

    // Red is already the weak colour, yet this write and the next, through the property, must both
    // be reported.
    bar.setWeakColor(Qt::red);
    bar.setProperty("weakColor", QColor(Qt::red));
    bar.setLowLevelColor(Qt::gray);
    bar.setMediumColor(Qt::cyan);
    bar.setStrongColor(Qt::blue);
    bar.setPasswordStrength(Bar::Medium);
    bar.setDisplayMode(Bar::DisplayMode(Bar::UnknownAsWeak | Bar::ColourPerThird));
    // The log shows enumerators as decimal numbers: Medium is 16, and the two combined modes are
    // 0x101, which is 257.
    QCOMPARE(log.take(), "weakColorChanged(#ff0000) weakColorChanged(#ff0000) lowLevelColorChanged(#a0a0a4) "
                         "mediumColorChanged(#00ffff) strongColorChanged(#0000ff) passwordStrengthChanged(16) "
                         "displayModeChanged(257)");
    QCOMPARE(int(bar.displayMode()), 0x101);
}

void PasswordStrengthTest::onlyAResizeRepaints()
{
    Bar bar;
    bar.resize(90, 8);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Paints still pending from show() are handled before the counter is installed, or they would
    // be counted below.
    QCoreApplication::processEvents();
    PaintCounter paints(&bar);

    bar.setPasswordStrength(Bar::Strong);
    bar.setStrongColor(Qt::darkGreen);
    QCoreApplication::processEvents();
    // A new strength or colour is stored without asking for a repaint, so it becomes visible only
    // with the next paint.
    QCOMPARE(paints.take(), 0);

    bar.resize(120, 8);
    // No events are processed between the resize and this check, so the paint has to happen within
    // resize() itself.
    QVERIFY(paints.take() > 0);
}

void PasswordStrengthTest::signalsCrossQueuedConnectionsByName()
{
    Bar sender;
    Bar receiver;
    // String connections compare signatures as text, so the unqualified type name must match the
    // declarations. A queued one also needs that name registered as a meta type; otherwise
    // connect() fails and the check stops the test here.
    QVERIFY(connect(&sender, SIGNAL(passwordStrengthChanged(PasswordStrength)), &receiver,
                    SLOT(setPasswordStrength(PasswordStrength)), Qt::QueuedConnection));
    QVERIFY(connect(&sender, SIGNAL(displayModeChanged(DisplayMode)), &receiver, SLOT(setDisplayMode(DisplayMode)),
                    Qt::QueuedConnection));

    sender.setPasswordStrength(Bar::Strong);
    sender.setDisplayMode(Bar::ColourPerThird);
    // Delivery waits for the event loop, so the receiver still has its default.
    QCOMPARE(receiver.passwordStrength(), Bar::NoStrength);
    QCoreApplication::processEvents();
    QCOMPARE(receiver.passwordStrength(), Bar::Strong);
    QCOMPARE(receiver.displayMode(), Bar::ColourPerThird);
}

HALVEX_TEST_MAIN(PasswordStrengthTest)
#include "PasswordStrengthTest.moc"
