#include "Support/TestMain.h"

#include "Common/ByteLimit.h"

#include <QTextCodec>

namespace {

const QString g_strGrin = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair

} // namespace

class ByteLimitTest : public QObject
{
    Q_OBJECT

private slots:
    void cutsWholeCharactersBeforeTheCursorThenAtTheEnd_data();
    void cutsWholeCharactersBeforeTheCursorThenAtTheEnd();
    void findsTheSmallestCut();
};

void ByteLimitTest::cutsWholeCharactersBeforeTheCursorThenAtTheEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("posAfter");

    const QString strChinese = QString::fromUtf8("中");
    QTest::newRow("fits") << "abc" << 3 << 3 << "abc" << 3;
    QTest::newRow("no limit") << QString(100, 'x') << 50 << -1 << QString(100, 'x') << 50;
    QTest::newRow("before the cursor") << "abcdef" << 4 << 4 << "abef" << 2;
    QTest::newRow("a pair is one character") << "ab" + g_strGrin + g_strGrin << 6 << 7 << "ab" + g_strGrin << 4;
    QTest::newRow("a three-byte character goes whole") << "ab" + strChinese << 3 << 4 << "ab" << 2;
    QTest::newRow("then from the end") << "abcdef" << 2 << 3 << "cde" << 0;
    QTest::newRow("a pair at the end") << "xy" + g_strGrin << 0 << 5 << "xy" << 0;
    QTest::newRow("nothing fits") << strChinese << 1 << 0 << "" << 0;
    QTest::newRow("cursor beyond the text") << "abcd" << 10 << 2 << "ab" << 2;
}

void ByteLimitTest::cutsWholeCharactersBeforeTheCursorThenAtTheEnd()
{
    QFETCH(QString, text);
    QFETCH(int, pos);
    QFETCH(int, limit);

    const QString strBefore = text;
    const bool bCut = vorel::detail::fitToBytes(text, pos, limit, QTextCodec::codecForName("UTF-8"));
    QTEST(text, "after");
    QTEST(pos, "posAfter");
    QCOMPARE(bCut, text != strBefore);
}

void ByteLimitTest::findsTheSmallestCut()
{
    // Mixed widths: one, two (GBK) and four bytes, against a one-character-at-a-time cut.
    QTextCodec *pGbk = QTextCodec::codecForName("GB2312");
    const QString strUnit = QString::fromUtf8("a中") + g_strGrin;
    const QString strText = strUnit.repeated(400);
    for (const int iLimit : {0, 1, 2, 3, 100, 1001, 2399}) {
        QString strStep = strText;
        int iStepPos = strText.size() - 7;
        while (vorel::detail::bytesOver(strStep, iLimit, pGbk) > 0 && iStepPos > 0) {
            const int iUnits = vorel::detail::charUnitsBefore(strStep, iStepPos);
            iStepPos -= iUnits;
            strStep.remove(iStepPos, iUnits);
        }
        while (vorel::detail::bytesOver(strStep, iLimit, pGbk) > 0)
            strStep.chop(vorel::detail::charUnitsBefore(strStep, strStep.size()));

        QString strCut = strText;
        int iCutPos = strText.size() - 7;
        vorel::detail::fitToBytes(strCut, iCutPos, iLimit, pGbk);
        QCOMPARE(strCut, strStep);
        QCOMPARE(iCutPos, iStepPos);
    }
}

HALVEX_TEST_MAIN(ByteLimitTest)
#include "ByteLimitTest.moc"
