#include "Support/TestMain.h"

#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Common/IntValidator.h>
#include <vorel/Common/RegExpValidator.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTextCodec>

namespace {

const QString g_strGrin = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair

struct Outcome
{
    QValidator::State state;
    QString strText;
    int iPos;
};

Outcome validateOnce(const vorel::RegExpValidator &validator, QString strText, int iPos)
{
    const QValidator::State state = validator.validate(strText, iPos);
    return {state, strText, iPos};
}

} // namespace

Q_DECLARE_METATYPE(QValidator::State)

class ValidatorTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void cutsTheCharacterBeforeTheCursor_data();
    void cutsTheCharacterBeforeTheCursor();
    void removesForbiddenTextOneCharacterAtATime();
    void plainModeIsQRegExpValidator();
    void countsWithTheCodecItIsGiven();
    void cutsAPasteBackToTheLimit_data();
    void cutsAPasteBackToTheLimit();

    void refusesLooseIntegers_data();
    void refusesLooseIntegers();
};

void ValidatorTest::init()
{
    vorel::InitGuiTextCodec(QTextCodec::codecForName("GB2312"));
}

void ValidatorTest::cutsTheCharacterBeforeTheCursor_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QValidator::State>("state");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("posAfter");

    const QString strChinese = QString::fromUtf8("中");
    QTest::newRow("fits exactly") << QByteArray("GB2312") << "ab" + strChinese << 3 << QValidator::Acceptable
                                  << "ab" + strChinese << 3;
    QTest::newRow("a fifth byte") << QByteArray("GB2312") << "ab" + strChinese + "c" << 4 << QValidator::Intermediate
                                  << "ab" + strChinese << 3;
    QTest::newRow("typed in the middle") << QByteArray("GB2312") << "abXcd" << 3 << QValidator::Intermediate << "abcd"
                                         << 2;
    QTest::newRow("cursor at the start") << QByteArray("GB2312") << "abcde" << 0 << QValidator::Intermediate << "abcd"
                                         << -1;
    QTest::newRow("surrogate pair") << QByteArray("UTF-8") << "ab" + g_strGrin << 4 << QValidator::Intermediate << "ab"
                                    << 2;
    QTest::newRow("surrogate pair at the end, cursor at the start")
        << QByteArray("UTF-8") << "abc" + g_strGrin << 0 << QValidator::Intermediate << "abc" << -2;
}

void ValidatorTest::cutsTheCharacterBeforeTheCursor()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, text);
    QFETCH(int, pos);

    vorel::RegExpValidator validator(4);
    validator.SetTextCodec(QTextCodec::codecForName(codec));
    const Outcome outcome = validateOnce(validator, text, pos);
    QTEST(outcome.state, "state");
    QTEST(outcome.strText, "textAfter");
    QTEST(outcome.iPos, "posAfter");
}

void ValidatorTest::removesForbiddenTextOneCharacterAtATime()
{
    const vorel::RegExpValidator validator(QRegExp("[*]"));
    Outcome outcome = validateOnce(validator, "a*b", 3);
    QCOMPARE(outcome.strText, "a*");
    QCOMPARE(outcome.state, QValidator::Intermediate);
    outcome = validateOnce(validator, outcome.strText, outcome.iPos);
    QCOMPARE(outcome.strText, "a");
    QCOMPARE(outcome.iPos, 1);
    QCOMPARE(validateOnce(validator, "a", 1).state, QValidator::Acceptable);

    // In a line edit the same happens in one go.
    QLineEdit edit;
    edit.setValidator(new vorel::RegExpValidator(QRegExp("[*]"), &edit));
    edit.setText("a*b");
    QCOMPARE(edit.text(), "a");
}

void ValidatorTest::plainModeIsQRegExpValidator()
{
    const vorel::RegExpValidator validator(-1, QRegExp(".*"));
    const QString strLong(5000, QChar('x'));
    QCOMPARE(validateOnce(validator, strLong, 0).state, QValidator::Acceptable);
    QCOMPARE(validateOnce(validator, "", 0).state, QValidator::Acceptable);
}

void ValidatorTest::countsWithTheCodecItIsGiven()
{
    // Three Chinese characters: six bytes in GB2312, nine in UTF-8.
    const QString strText = QString::fromUtf8("中文字");
    vorel::RegExpValidator validator(6);
    QCOMPARE(validateOnce(validator, strText, 3).state, QValidator::Acceptable);
    validator.SetTextCodec(QTextCodec::codecForName("UTF-8"));
    QCOMPARE(validateOnce(validator, strText, 3).strText, QString::fromUtf8("中文"));
    // Null follows the GUI codec of the moment.
    validator.SetTextCodec(nullptr);
    QCOMPARE(validateOnce(validator, strText, 3).state, QValidator::Acceptable);
}

void ValidatorTest::cutsAPasteBackToTheLimit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");

    // Below and above the surplus from which the cut is made at once: the results must not differ.
    for (const int iLength : {40, 30000}) {
        const QString strPaste = QString(iLength, QChar('x'));
        const QByteArray tag = QByteArray::number(iLength);
        QTest::newRow(tag + " at the end") << "" << 0 << strPaste << QString(16, QChar('x')) << 16;
        QTest::newRow(tag + " in the middle")
            << "startend" << 5 << strPaste << "start" + QString(8, QChar('x')) + "end" << 13;
        QTest::newRow(tag + " of pairs") << "ab" << 2 << g_strGrin.repeated(iLength / 4) << "ab" + g_strGrin.repeated(3)
                                         << 8;
    }
}

void ValidatorTest::cutsAPasteBackToTheLimit()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, paste);

    vorel::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    QLineEdit edit;
    edit.setValidator(new vorel::RegExpValidator(16, &edit));
    edit.setText(before);
    edit.setCursorPosition(cursor);
    QSignalSpy textChanged(&edit, &QLineEdit::textChanged);
    edit.insert(paste);

    QTEST(edit.text(), "after");
    QTEST(edit.cursorPosition(), "cursorAfter");
    QCOMPARE(textChanged.count(), 1);
    QCOMPARE(textChanged.at(0).at(0).toString(), edit.text());
}

void ValidatorTest::refusesLooseIntegers_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("expected");

    QTest::newRow("0..100 empty") << 0 << 100 << "" << QValidator::Intermediate;
    QTest::newRow("0..100 zero") << 0 << 100 << "0" << QValidator::Acceptable;
    QTest::newRow("0..100 leading zero") << 0 << 100 << "05" << QValidator::Invalid;
    QTest::newRow("0..100 top") << 0 << 100 << "100" << QValidator::Acceptable;
    QTest::newRow("0..100 above") << 0 << 100 << "101" << QValidator::Invalid;
    QTest::newRow("0..100 minus") << 0 << 100 << "-" << QValidator::Invalid;
    QTest::newRow("0..100 leading space") << 0 << 100 << " 5" << QValidator::Invalid;
    QTest::newRow("0..100 letters") << 0 << 100 << "5a" << QValidator::Invalid;
    QTest::newRow("1..10 zero") << 1 << 10 << "0" << QValidator::Invalid;
    QTest::newRow("10..99 one digit") << 10 << 99 << "5" << QValidator::Invalid;
    QTest::newRow("-10..10 minus") << -10 << 10 << "-" << QValidator::Intermediate;
    QTest::newRow("-10..10 bottom") << -10 << 10 << "-10" << QValidator::Acceptable;
    QTest::newRow("-10..10 below") << -10 << 10 << "-11" << QValidator::Invalid;
    QTest::newRow("-10..10 zeros are read") << -10 << 10 << "-05" << QValidator::Acceptable;
}

void ValidatorTest::refusesLooseIntegers()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, text);
    QFETCH(QValidator::State, expected);

    int iPos = text.size();
    QCOMPARE(vorel::IntValidator(bottom, top).validate(text, iPos), expected);
    QCOMPARE(iPos, text.size());
}

HALVEX_TEST_MAIN(ValidatorTest)
#include "ValidatorTest.moc"
