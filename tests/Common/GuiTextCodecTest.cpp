/*
 * Exercises the GUI text codec and locale, two settings that last for the whole process, together
 * with the conversions and the byte-limited validator that read the codec. Nothing resets these
 * settings between slots, so slots that rely on the current codec set it first, and the check of
 * untouched system values has to run before any of them.
 */
#include "Support/TestMain.h"

#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Common/RegExpValidator.h>

#include <QTextCodec>

class GuiTextCodecTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the host has called nothing yet.
    void startsWithTheSystemsValues();
    void countsBytesInTheChosenCodec_data();
    void countsBytesInTheChosenCodec();
    void nullCodecMeansTheCurrentGuiCodec();
    void ignoresANullGuiCodec();
    void validatorKeepsTheCodecItWasBuiltWith();
    void handsOutCopiesOfTheLocale();
};

void GuiTextCodecTest::startsWithTheSystemsValues()
{
    QCOMPARE(vorel::GetGuiTextCodec(), QTextCodec::codecForLocale());
    QCOMPARE(vorel::GetGuiLocale(), QLocale::system());
}

void GuiTextCodecTest::countsBytesInTheChosenCodec_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");

    QTest::newRow("empty") << QByteArray("GB2312") << QString() << 0;
    QTest::newRow("ascii, GB2312") << QByteArray("GB2312") << "ab" << 2;
    QTest::newRow("chinese, GB2312") << QByteArray("GB2312") << QString::fromUtf8("ab中") << 4;
    // The same text takes 1+1+3 bytes here against 1+1+2 in GB2312, so counting characters (3)
    // would fail both rows.
    QTest::newRow("chinese, UTF-8") << QByteArray("UTF-8") << QString::fromUtf8("ab中") << 5;
    // This one character fills two QChars, a surrogate pair, which must be encoded together to
    // give 4 bytes.
    QTest::newRow("beyond the BMP, UTF-8") << QByteArray("UTF-8") << QString::fromUtf8("\xF0\x9F\x98\x80") << 4;
}

void GuiTextCodecTest::countsBytesInTheChosenCodec()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, text);
    QFETCH(int, bytes);

    QTextCodec *pCodec = QTextCodec::codecForName(codec);
    const QByteArray encoded = vorel::ConvertFromUnicode(text, pCodec);
    QCOMPARE(encoded.size(), bytes);
    QCOMPARE(vorel::ConvertToUnicode(encoded.constData(), pCodec), text);
}

void GuiTextCodecTest::nullCodecMeansTheCurrentGuiCodec()
{
    const QString strChinese = QString::fromUtf8("中");
    vorel::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    QCOMPARE(vorel::ConvertFromUnicode(strChinese, nullptr), QByteArray("\xE4\xB8\xAD"));

    // Switching between two null-codec calls shows that the codec is looked up at each call, not
    // remembered from the first.
    vorel::InitGuiTextCodec(QTextCodec::codecForName("GB2312"));
    QCOMPARE(vorel::ConvertFromUnicode(strChinese, nullptr), QByteArray("\xD6\xD0"));
    QCOMPARE(vorel::ConvertToUnicode("\xD6\xD0", nullptr), strChinese);
    QCOMPARE(vorel::ConvertToUnicode(nullptr, nullptr), QString());
}

void GuiTextCodecTest::ignoresANullGuiCodec()
{
    QTextCodec *pLatin1 = QTextCodec::codecForName("ISO-8859-1");
    vorel::InitGuiTextCodec(pLatin1);
    vorel::InitGuiTextCodec(nullptr);
    QCOMPARE(vorel::GetGuiTextCodec(), pLatin1);
}

void GuiTextCodecTest::validatorKeepsTheCodecItWasBuiltWith()
{
    vorel::InitGuiTextCodec(QTextCodec::codecForName("GB2312"));
    const vorel::RegExpValidator builtBefore(4);
    vorel::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    const vorel::RegExpValidator builtAfter(4);

    // Four bytes in GB2312, five in UTF-8.
    const QString strText = QString::fromUtf8("ab中");
    // validate() may rewrite its text, so each validator gets its own copy and neither result
    // depends on the other.
    QString strBefore = strText;
    QString strAfter = strText;
    int iPos = strText.size();
    QCOMPARE(builtBefore.validate(strBefore, iPos), QValidator::Acceptable);
    QCOMPARE(builtAfter.validate(strAfter, iPos), QValidator::Intermediate);
    // With a limit of 4, "ab" uses 2 bytes and the last character needs 3 more; 2+3 is over the
    // limit, so that character is dropped whole instead of being cut inside its bytes.
    QCOMPARE(strAfter, "ab");
}

void GuiTextCodecTest::handsOutCopiesOfTheLocale()
{
    // This locale stays set afterwards, so a slot added below would start with German, not the
    // system's locale.
    vorel::InitGuiLocale(QLocale(QLocale::German, QLocale::Germany));
    QLocale copy = vorel::GetGuiLocale();
    copy = QLocale(QLocale::French);
    QCOMPARE(vorel::GetGuiLocale().name(), "de_DE");
    QCOMPARE(vorel::GetGuiLocale().dayName(1, QLocale::ShortFormat), "Mo.");
}

HALVEX_TEST_MAIN(GuiTextCodecTest)
#include "GuiTextCodecTest.moc"
