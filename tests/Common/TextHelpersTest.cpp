/*
 * Tests the text helpers for UTC offsets, file sizes, event names and replacement, and the two
 * ways of waiting. Offsets and sizes depend on the process-wide time zone and default locale, so
 * the tests set these first and cleanup() resets them. The waiting tests use a zero timer as a
 * probe: it can only fire if events are handled.
 */
#include "Support/TestMain.h"

#include <vorel/Common/TextHelpers.h>
#include <vorel/Common/Waiting.h>

#include <QElapsedTimer>
#include <QTimeZone>

class TextHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test and each data row, even a failed one, so no zone or locale
    // leaks into the next.
    void cleanup();
    void tellsTheUtcOffsetOfTheLocalZone_data();
    void tellsTheUtcOffsetOfTheLocalZone();
    void writesFileSizes_data();
    void writesFileSizes();
    void namesEvents();
    void replacesPartOfAText();
    void waitsWhileHandlingEvents();
    void sleepsWithoutHandlingEvents();
};

void TextHelpersTest::cleanup()
{
    support::setTimeZone("UTC");
    QLocale::setDefault(QLocale::c());
}

void TextHelpersTest::tellsTheUtcOffsetOfTheLocalZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("expected");

    QTest::newRow("UTC") << QByteArray("UTC") << 0;
    QTest::newRow("east") << QByteArray("Asia/Shanghai") << 8 * 3600;
    // -3:30, or -2:30 in summer: the zone database tells which holds now.
    QTest::newRow("west, half hour") << QByteArray("America/St_Johns")
                                     << QTimeZone("America/St_Johns").offsetFromUtc(QDateTime::currentDateTime());
}

void TextHelpersTest::tellsTheUtcOffsetOfTheLocalZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, expected);

    support::setTimeZone(zone);
    QCOMPARE(vorel::GetUtcOffsetSeconds(), expected);
}

void TextHelpersTest::writesFileSizes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<quint64>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    const quint64 kib = 1024;
    QTest::newRow("zero in GB") << "en_US" << quint64(0) << "GB" << 2 << "0.00 GB";
    // One byte is far less than 0.01 GB, but a size that isn't zero is not shown as zero: it is
    // raised to the smallest value the precision can show.
    QTest::newRow("one byte in GB") << "en_US" << quint64(1) << "GB" << 2 << "0.01 GB";
    // The factor 1ull makes the value a quint64; the type streamed in must match the column's
    // exactly.
    QTest::newRow("1.5 KB") << "en_US" << 1536 * 1ull << "" << 1 << "1.5 KB";
    // Plain bytes ignore the precision, and the thousands separator comes from the locale.
    QTest::newRow("below a KB") << "en_US" << quint64(1023) << "" << 2 << "1,023 bytes";
    QTest::newRow("exactly a KB") << "en_US" << kib << "" << 0 << "1 KB";
    QTest::newRow("MB in KB") << "en_US" << kib * kib << "KB" << 0 << "1,024 KB";
    // The product is formed before the division by 2; 3 / 2 on its own would give 1 and the row
    // would say 1.00 TB.
    QTest::newRow("TB picked") << "en_US" << 3 * kib * kib * kib * kib / 2 << "" << 2 << "1.50 TB";
    // Units are case-sensitive. An unknown one counts as none given, and the unit is picked by
    // size.
    QTest::newRow("unknown unit") << "en_US" << kib * kib * kib << "kb" << 1 << "1.0 GB";
    QTest::newRow("bytes asked") << "en_US" << 5 * kib << "bytes" << 2 << "5,120 bytes";
    QTest::newRow("German") << "de_DE" << 1536 * 1ull << "" << 1 << "1,5 KB";
}

void TextHelpersTest::writesFileSizes()
{
    QFETCH(QString, locale);
    QFETCH(quint64, size);
    QFETCH(QString, unit);
    QFETCH(int, precision);
    QFETCH(QString, expected);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(vorel::GetFileSize(size, unit, precision), expected);
}

void TextHelpersTest::namesEvents()
{
    QCOMPARE(vorel::GetEventName(QEvent::None), "None");
    QCOMPARE(vorel::GetEventName(QEvent::MouseButtonDblClick), "MouseButtonDblClick");
    QCOMPARE(vorel::GetEventName(QEvent::HideToParent), "HideToParent");
    QCOMPARE(vorel::GetEventName(QEvent::UpdateRequest), "UpdateRequest");
    QCOMPARE(vorel::GetEventName(QEvent::HoverMove), "HoverMove");
    QCOMPARE(vorel::GetEventName(QEvent::Type(1000)), "1000");
    // Only some event types have a name here; the rest come out as their number, and ToolTip is
    // 110.
    QCOMPARE(vorel::GetEventName(QEvent::ToolTip), "110");
}

void TextHelpersTest::replacesPartOfAText()
{
    QCOMPARE(vorel::ReplaceString("camera 01", 7, 2, "12"), "camera 12");
    // A length of 0 at the position just past the end replaces nothing and appends.
    QCOMPARE(vorel::ReplaceString("gate", 4, 0, " 2"), "gate 2");
}

void TextHelpersTest::waitsWhileHandlingEvents()
{
    bool bFired = false;
    QTimer::singleShot(0, this, [&] { bFired = true; });
    QElapsedTimer clock;
    clock.start();
    vorel::qWait(0);
    QVERIFY(bFired);
    QVERIFY(clock.elapsed() >= 10); // Even a wait of 0 rests once.

    int iTicks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++iTicks; });
    ticker.start(5);
    clock.restart();
    vorel::qWait(60);
    QVERIFY(clock.elapsed() >= 60);
    // A 5 ms timer could tick about twelve times in 60 ms. Asking for only two leaves room for a
    // busy machine.
    QVERIFY(iTicks >= 2);
}

void TextHelpersTest::sleepsWithoutHandlingEvents()
{
    bool bFired = false;
    QTimer::singleShot(0, this, [&] { bFired = true; });
    QElapsedTimer clock;
    clock.start();
    vorel::qSleep(30);
    QVERIFY(clock.elapsed() >= 30);
    vorel::qSleep(-5);
    // Still pending after both sleeps, the negative one included, so neither handled events.
    QVERIFY(!bFired);
    vorel::CheckGUIThread(this);
    // Fires the pending timer, which proves that it was live all along. It also has to fire before
    // this function returns, because it writes to a local variable.
    QCoreApplication::processEvents();
    QVERIFY(bFired);
}

HALVEX_TEST_MAIN(TextHelpersTest)
#include "TextHelpersTest.moc"
