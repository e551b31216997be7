/*
 * Pins down which texts the input validators accept, and the results of a few related helpers for
 * IPv4 padding, URL quoting, days of a month and split types. The validators share one signature,
 * so a single table drives them all: each row names a check, the name is looked up in kChecks, and
 * the function found there is run on the row's text. The remaining slots call their helpers
 * directly, two of them by sweeping a whole range of values and comparing what was accepted.
 */
#include "Support/TestMain.h"

#include <vorel/Common/InputValidation.h>
#include <vorel/Common/SplitTypeData.h>

#include <functional>

namespace {

using Check = std::function<bool(const QString &)>;

struct NamedCheck
{
    const char *szName;
    Check check;
};

// A validator has to be listed here before a row in checksTexts_data() can name it. The text must
// match the row's exactly, case included.
const NamedCheck kChecks[] = {
    {"ParseIp4", vorel::ParseIp4},
    {"ParseIp4Detach0", vorel::ParseIp4Detach0},
    {"IsIPv4Gateway", vorel::IsIPv4Gateway},
    {"IsAvailableIpv4", vorel::IsAvailableIpv4},
    {"ParseIpv6", vorel::ParseIpv6},
    {"IsNetMask", vorel::IsNetMask},
    {"ParseIpv4Multicast", vorel::ParseIpv4Multicast},
    {"IsMulticast", vorel::IsMulticast},
    {"ParseIpv6Multicast", vorel::ParseIpv6Multicast},
    {"ParseMacAddress", vorel::ParseMacAddress},
    {"IsInputValid", vorel::IsInputValid},
    {"IsInputValidV2", vorel::IsInputValidV2},
};

Check checkNamed(const QString &strName)
{
    for (const NamedCheck &named : kChecks) {
        if (strName == QLatin1String(named.szName))
            return named.check;
    }
    // An unknown name gives an empty function, which the caller must test for, since calling it
    // would throw std::bad_function_call.
    return {};
}

} // namespace

class InputValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void checksTexts_data();
    void checksTexts();
    void padsAndUnpadsIpv4_data();
    void padsAndUnpadsIpv4();
    void acceptsEveryContiguousMaskUpToSlash30();
    void quotesUrls();
    void checksDaysOfMonth();
    void tellsCustomSplitTypes();
};

void InputValidationTest::checksTexts_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    // The title joins check and text, so a failing row shows both, and the same text can be used
    // for several checks without the titles clashing.
    const auto row = [](const char *szCheck, const char *szText, bool bExpected) {
        QTest::addRow("%s %s", szCheck, szText) << szCheck << QString::fromUtf8(szText) << bExpected;
    };
    row("ParseIp4", "0.0.0.0", true);
    row("ParseIp4", "255.255.255.255", true);
    row("ParseIp4", "1.2.3", false);
    row("ParseIp4", "1.2.3.4.5", false);
    row("ParseIp4", "1..2.3", false);
    row("ParseIp4", "256.1.1.1", false);
    row("ParseIp4", "1.2.3.x", false);
    row("ParseIp4", "+1. 2.003.4", true); // Parts are read as toUInt reads them.
    row("ParseIp4Detach0", "192.168.1.1", true);
    // A last part of 0 or 255 is refused here, though ParseIp4 takes both values in any part.
    row("ParseIp4Detach0", "192.168.1.0", false);
    row("ParseIp4Detach0", "192.168.1.255", false);
    // The all-zero address passes as a whole, although a last part of 0 is otherwise refused, as
    // the next row shows.
    row("IsIPv4Gateway", "0.0.0.0", true);
    row("IsIPv4Gateway", "192.168.1.0", false);
    row("IsIPv4Gateway", "192.168.1.254", true);
    row("IsAvailableIpv4", "0.1.2.3", false);
    row("IsAvailableIpv4", "224.0.0.1", false);
    // The first part decides here: 1 and 223 are the accepted edges, 0 and 224 the refused
    // neighbours. The last part may be 0 or 255, unlike in ParseIp4Detach0.
    row("IsAvailableIpv4", "223.255.255.255", true);
    row("IsAvailableIpv4", "1.0.0.0", true);

    row("ParseIpv6", "::", true);
    row("ParseIpv6", "::1", true);
    row("ParseIpv6", "1::", true);
    row("ParseIpv6", "fe80::1%eth0", true);
    row("ParseIpv6", "::ffff:1.2.3.4", true);
    row("ParseIpv6", "1:2:3:4:5:6:7:8", true);
    // A dotted IPv4 tail counts as two groups, so 6+2 makes the full 8.
    row("ParseIpv6", "1:2:3:4:5:6:1.2.3.4", true);
    row("ParseIpv6", "FFFF::ffff", true);
    // Without "::" there must be exactly eight groups; seven and nine both fail.
    row("ParseIpv6", "1:2:3:4:5:6:7", false);
    row("ParseIpv6", "1:2:3:4:5:6:7:8:9", false);
    row("ParseIpv6", ":1:2:3:4:5:6:7", false);
    row("ParseIpv6", "1:2:3:4:5:6:7:", false);
    row("ParseIpv6", "12345::1", false);
    row("ParseIpv6", "1::g", false);
    row("ParseIpv6", "1.2.3.4::1", false);
    row("ParseIpv6", "::256.1.1.1", false);
    // "::" may occur once only, as two of them would leave open how many zero groups each stands
    // for.
    row("ParseIpv6", "1::2::3:4:1.2.3.4", false);
    row("ParseIpv6", "1:::2", false);
    row("ParseIpv6", "1:2:3:4:5:6:7:1.2.3.4", false);
    // Six groups and the tail already make 8, leaving nothing for "::" to replace. The next row
    // has 5+2=7, so "::" stands for one group and the text passes.
    row("ParseIpv6", "1:2:3:4:5:6::1.2.3.4", false);
    row("ParseIpv6", "1:2:3:4:5::1.2.3.4", true);

    row("IsNetMask", "0.0.0.0", true);
    row("IsNetMask", "255.255.255.252", true);
    row("IsNetMask", "255.255.255.254", false);
    row("IsNetMask", "255.255.255.255", false);
    row("IsNetMask", "255.0.255.0", false);
    row("IsNetMask", "255.255.255.000", false);

    row("ParseIpv4Multicast", "224.0.0.0", true);
    row("ParseIpv4Multicast", "239.255.255.255", true);
    row("ParseIpv4Multicast", "239.1.2.3x", true);
    row("ParseIpv4Multicast", " 239.1.2.3", false);
    row("ParseIpv4Multicast", "240.0.0.1", false);
    row("ParseIpv4Multicast", "223.1.1.1", false);
    row("ParseIpv4Multicast", "239.1.1.256", false);
    // This number does not fit in 32 bits; the row guards against it wrapping round into the range
    // 0 to 255.
    row("ParseIpv4Multicast", "239.1.1.99999999999", false);
    row("IsMulticast", "230.1.1.1", true);
    row("IsMulticast", "240.0.0.1", false);
    row("IsMulticast", "fe80::1", true); // Any IPv6 text, multicast or not.
    row("ParseIpv6Multicast", "2001:db8::1", true);

    row("ParseMacAddress", "00:1A:2b:3C:4d:5E", true);
    row("ParseMacAddress", "00-1A-2B-3C-4D-5E", false);
    row("ParseMacAddress", "001A2B3C4D5E", false);
    row("ParseMacAddress", "00:1A:2B:3C:4D:5G", false);
    row("ParseMacAddress", "00:1A:2B:3C:4D:5E:", false);
    // A regular expression ending in "$" may also match before a final newline, so this row
    // demands a match up to the very end.
    row("ParseMacAddress", "00:1A:2B:3C:4D:5E\n", false);

    row("IsInputValid", "", true);
    row("IsInputValid", "Gate camera 2", true);
    row("IsInputValid", "O'Brien", false);
    row("IsInputValid", "in|out", false);
    row("IsInputValid", "C:", false);
    row("IsInputValid", "a\\b", false);
    // The apostrophe is what sets V2 apart in these rows; "|" stays refused in both.
    row("IsInputValidV2", "O'Brien", true);
    row("IsInputValidV2", "in|out", false);
    row("IsInputValidV2", "<b>", false);
}

void InputValidationTest::checksTexts()
{
    QFETCH(QString, check);
    QFETCH(QString, text);
    QFETCH(bool, expected);

    const Check function = checkNamed(check);
    // Turns a misspelt check name into a plain test failure before the function is called.
    QVERIFY(function);
    QCOMPARE(function(text), expected);
}

void InputValidationTest::padsAndUnpadsIpv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("stripped");

    QTest::newRow("plain") << "192.168.1.2"
                           << "192.168.001.002"
                           << "192.168.1.2";
    QTest::newRow("padded") << "010.000.000.001"
                            << "010.000.000.001"
                            << "10.0.0.1";
    QTest::newRow("zeros") << "000.000.000.000"
                           << "000.000.000.000"
                           << "0.0.0.0";
    // Padding needs a valid address and otherwise returns an empty string, while stripping returns
    // such text unchanged.
    QTest::newRow("three parts") << "1.2.3"
                                 << ""
                                 << "1.2.3";
    QTest::newRow("not a number") << "abc"
                                  << ""
                                  << "abc";
    // Stripping works part by part without checking digits: "0300" becomes "300", "0x" becomes "x"
    // and "00a" becomes "a". A part made only of zeros keeps one of them, as the row above "three
    // parts" shows.
    QTest::newRow("unchecked") << "0300.0x.00a.1"
                               << ""
                               << "300.x.a.1";
}

void InputValidationTest::padsAndUnpadsIpv4()
{
    QFETCH(QString, text);
    QFETCH(QString, full);
    QFETCH(QString, stripped);

    QCOMPARE(vorel::IPToFullString(text), full);
    QCOMPARE(vorel::FullStringToIP(text), stripped);
}

void InputValidationTest::acceptsEveryContiguousMaskUpToSlash30()
{
    QStringList masks;
    for (int iPrefix = 0; iPrefix <= 32; ++iPrefix) {
        // Prefix 0 is handled apart because shifting a 32-bit value by 32 is undefined. For prefix
        // 24 the shift is 8, which gives 255.255.255.0.
        const quint32 uMask = iPrefix == 0 ? 0 : ~quint32(0) << (32 - iPrefix);
        const QString strMask = QStringLiteral("%1.%2.%3.%4")
                                    .arg(uMask >> 24)
                                    .arg((uMask >> 16) & 0xFF)
                                    .arg((uMask >> 8) & 0xFF)
                                    .arg(uMask & 0xFF);
        if (vorel::IsNetMask(strMask))
            masks << QString::number(iPrefix);
    }
    // Of the 33 prefixes 31 must pass; with 31 and 32 ruled out below, those can only be 0 to 30.
    QCOMPARE(masks.size(), 31);
    QVERIFY(!masks.contains("31") && !masks.contains("32"));
}

void InputValidationTest::quotesUrls()
{
    QCOMPARE(vorel::ParseUrl("rtsp://cam/1"), "\"rtsp://cam/1\"");
    // The entity becomes a bare quote inside the quoted result, and "%1" comes through as ordinary
    // text.
    QCOMPARE(vorel::ParseUrl("a&quot;b %1"), "\"a\"b %1\"");
    QCOMPARE(vorel::ParseUrl(""), "\"\"");
}

void InputValidationTest::checksDaysOfMonth()
{
    // No year is passed, so 29 February has to be accepted.
    QVERIFY(vorel::ParseMonthValid(2, 29));
    QVERIFY(!vorel::ParseMonthValid(2, 30));
    QVERIFY(!vorel::ParseMonthValid(2, 31));
    QVERIFY(!vorel::ParseMonthValid(4, 31));
    QVERIFY(!vorel::ParseMonthValid(11, 31));
    QVERIFY(vorel::ParseMonthValid(1, 31));
    // A month outside 1 to 12 passes with any day tried here, so a true result does not vouch for
    // the month.
    QVERIFY(vorel::ParseMonthValid(13, 40));
}

void InputValidationTest::tellsCustomSplitTypes()
{
    QStringList custom, configurable;
    // Sweeping past both ends of the known values makes a type wrongly accepted in between show up
    // in the joined list.
    for (int iType = -1; iType <= 500; ++iType) {
        const auto type = vorel::struSplitTypeData::SplitType(iType);
        if (vorel::IsCustomSplitType(type))
            custom << QString::number(iType);
        if (vorel::IsConfigurableCustomSplitType(type))
            configurable << QString::number(iType);
    }
    QCOMPARE(custom.join(' '), "201 202 203 204 205 300 301 302 303 400");
    QCOMPARE(configurable.join(' '), "201 202 203 204 205");
    static_assert(std::is_same_v<vorel::SplitTypeData::SplitType, vorel::struSplitTypeData::SplitType>);
}

HALVEX_TEST_MAIN(InputValidationTest)
#include "InputValidationTest.moc"
