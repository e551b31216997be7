#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Common/Cipher.h>

namespace {

/// What the openssl command makes of already padded data; the key is the 24-byte block, in hexadecimal.
QByteArray opensslCipher(const QStringList &mode, const QByteArray &keyHex, const QByteArray &data)
{
    const support::ToolResult result =
        support::runTool("openssl", QStringList{"enc"} + mode + QStringList{"-K", keyHex, "-nopad"}, data);
    return result.iExitCode == 0 ? result.output : QByteArray("openssl failed");
}

QByteArray pkcs5(const QByteArray &data)
{
    const int iPadding = 8 - data.size() % 8;
    return data + QByteArray(iPadding, char(iPadding));
}

} // namespace

class CipherTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithOpenssl_data();
    void agreesWithOpenssl();
    void equalThirdsAreSingleDes();
    void padsButNeverStrips_data();
    void padsButNeverStrips();
    void digestsLikeTheStandard_data();
    void digestsLikeTheStandard();
};

void CipherTest::agreesWithOpenssl_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("keyHex");
    QTest::addColumn<QByteArray>("data");

    const QByteArray zeros(38, '0');
    QTest::newRow("short key, zero-filled") << "abcde"
                                            << "6162636465" + zeros << QByteArray("recording 2024-05-01");
    QTest::newRow("long key, cut to 24") << "0123456789abcdefghijklmnopq"
                                         << QByteArray("303132333435363738396162636465666768696a6b6c6d6e")
                                         << QByteArray("x");
    // Seven UTF-16 units; the UTF-8 form is longer, so its last byte goes: "Kam", C3 A9, "ra".
    QTest::newRow("key beyond ASCII") << QString::fromUtf8("Kam\xC3\xA9raX") << "4b616dc3a97261" + QByteArray(34, '0')
                                      << QByteArray(16, 'p');
    QTest::newRow("empty key, binary data") << "" << QByteArray(48, '0') << QByteArray("\x00\xff\x10\x80", 4);
}

void CipherTest::agreesWithOpenssl()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, keyHex);
    QFETCH(QByteArray, data);

    const QByteArray cipher = vorel::tripleDES_cipher(key, data);
    QCOMPARE(cipher.toHex(), opensslCipher({"-des-ede3"}, keyHex, pkcs5(data)).toHex());
    QCOMPARE(vorel::tripleDES_plain(key, cipher), pkcs5(data));
}

void CipherTest::equalThirdsAreSingleDes()
{
    const QByteArray data = pkcs5("Gate 7 opened");
    const QByteArray cipher = vorel::tripleDES_cipher("lobbycamlobbycamlobbycam", "Gate 7 opened");
    const QStringList singleDes = {"-des-ecb", "-provider", "legacy", "-provider", "default"};
    QCOMPARE(cipher.toHex(), opensslCipher(singleDes, "6c6f62627963616d", data).toHex());
    // Two keys that agree in their first 24 bytes are one key.
    QCOMPARE(vorel::tripleDES_cipher("lobbycamlobbycamlobbycam and more", "Gate 7 opened"), cipher);
}

void CipherTest::padsButNeverStrips_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cipherLength");

    QTest::newRow("empty") << 0 << 8;
    QTest::newRow("seven") << 7 << 8;
    QTest::newRow("one block") << 8 << 16;
    QTest::newRow("nine") << 9 << 16;
}

void CipherTest::padsButNeverStrips()
{
    QFETCH(int, length);
    QFETCH(int, cipherLength);

    const QByteArray data(length, 's');
    const QByteArray cipher = vorel::tripleDES_cipher("site key", data);
    QCOMPARE(cipher.size(), cipherLength);
    QCOMPARE(vorel::tripleDES_plain("site key", cipher), pkcs5(data));

    // A wrong key is no error: the same number of wrong bytes.
    const QByteArray wrong = vorel::tripleDES_plain("other key", cipher);
    QCOMPARE(wrong.size(), cipherLength);
    QVERIFY(wrong != pkcs5(data));
    // A cut cipher text keeps its length, and the whole blocks before the cut still decipher.
    QCOMPARE(vorel::tripleDES_plain("site key", cipher.left(cipherLength - 3)).left(cipherLength - 8),
             pkcs5(data).left(cipherLength - 8));
}

void CipherTest::digestsLikeTheStandard_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("digestHex");

    QTest::newRow("empty") << QByteArray("") << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
    QTest::newRow("two blocks") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    QTest::newRow("stops at the NUL") << QByteArray("abc\0def", 7)
                                      << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
}

void CipherTest::digestsLikeTheStandard()
{
    QFETCH(QByteArray, text);

    const QByteArray digest = vorel::sha1_cipher(text.data());
    QCOMPARE(digest.size(), 20);
    QTEST(digest.toHex(), "digestHex");
    QCOMPARE(vorel::sha1_cipher(nullptr).toHex(), QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
}

HALVEX_TEST_MAIN(CipherTest)
#include "CipherTest.moc"
