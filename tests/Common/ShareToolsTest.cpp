/*
 * Pins down a set of unrelated helpers: layouts, style sheets, list rows, IPv4 text, codecs,
 * files, plane geometry and path strings. Each slot stands alone, and the slots that touch the
 * disk share one temporary folder, so they must keep to different file names. Cases with many
 * inputs are tables, where a _data slot fills the rows and the slot of the same name runs once for
 * each. Several expected values record edge behaviour that callers may depend on, such as the
 * result for missing or empty input.
 */
#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Common/ShareTools.h>

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <cmath>

class ShareToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void clearsLayoutsButKeepsTheirWidgets();
    void reloadsStyleSheets();
    void findsTheRowOfAWidget();
    void stepsIpv4Addresses_data();
    void stepsIpv4Addresses();
    void keepsTheWholePointer();
    void convertsWithTheSystemCodec();
    void readsFilesInTextMode();
    void rewritesOnlyExistingFiles();
    void keepsTheOldFileWhenTheWriteFails();
    void testsPointsAgainstRectangles();
    void crossesLines_data();
    void crossesLines();
    void cutsPathsIntoPieces_data();
    void cutsPathsIntoPieces();
    void readsCapsLockAsOffWithoutX11();

private:
    // Lives as long as the test object and is removed with it. The names starting with "missing"
    // must not be created by any slot.
    QTemporaryDir m_folder;
};

void ShareToolsTest::clearsLayoutsButKeepsTheirWidgets()
{
    QWidget form;
    auto *pTop = new QVBoxLayout(&form);
    QList<QPointer<QPushButton>> buttons;
    for (const char *szText : {"Play", "Pause", "Stop"}) {
        buttons << new QPushButton(szText);
        pTop->addWidget(buttons.last());
    }
    // QPointer turns null when its object is deleted, which is how the checks below tell a deleted
    // nested layout from a surviving button.
    const QPointer<QHBoxLayout> pRow = new QHBoxLayout;
    pTop->addLayout(pRow);
    const QPointer<QPushButton> pNested = new QPushButton("Snapshot");
    pRow->addWidget(pNested);
    pRow->addStretch();
    // This layout has no parent, so nothing else deletes it; the end of the test does.
    auto *pOther = new QHBoxLayout;
    pOther->addSpacing(4);

    // One chain takes several layouts and puts up with a null one. Clearing deletes the nested
    // row, yet the buttons stay children of the form.
    ShareTools::clearLayout() << pTop << pOther << nullptr;
    QCOMPARE(pTop->count(), 0);
    QCOMPARE(pOther->count(), 0);
    QVERIFY(!pRow);
    for (const QPointer<QPushButton> &pButton : buttons)
        QVERIFY(pButton && pButton->parent() == &form);
    QVERIFY(pNested);
    delete pOther;
}

void ShareToolsTest::reloadsStyleSheets()
{
    QWidget form;
    form.setStyleSheet("QLabel[state=\"error\"] { color: #ff0000 }");
    QLabel first("Gate", &form), second("Yard", &form);
    // The form is never shown, so the labels have to be polished by hand. This fixes their style
    // while "state" is still unset.
    first.ensurePolished();
    second.ensurePolished();
    first.setProperty("state", "error");
    second.setProperty("state", "error");
    // A changed property alone doesn't make Qt evaluate the selector again. This check proves that
    // the red seen later comes from the reload.
    QVERIFY(first.palette().color(QPalette::WindowText) != QColor(Qt::red));

    ShareTools::reloadStyle() << &first << &second;
    QCOMPARE(first.palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(second.palette().color(QPalette::WindowText), QColor(Qt::red));
    ShareTools::reloadStyle(nullptr);
    ShareTools::debugMessage() << "discarded"
                               << "too";
}

void ShareToolsTest::findsTheRowOfAWidget()
{
    QListWidget list;
    // A non-null value that is only compared and never dereferenced. If a failed search left the
    // output untouched, the sentinel would still be there instead of null.
    QListWidgetItem *pSentinel = reinterpret_cast<QListWidgetItem *>(&list);
    QListWidgetItem *pFound = pSentinel;
    // The label is a child of the list but belongs to no item, so being a child is not enough to
    // be found.
    QVERIFY(!ShareTools::getListItemFromWidget(&list, new QLabel("stray", &list), &pFound));
    QCOMPARE(pFound, nullptr);

    QList<QWidget *> widgets;
    for (int i = 0; i < 3; ++i) {
        widgets << new QLabel(QString("Camera %1").arg(i));
        ShareTools::addWidgetToListWidget(&list, widgets.last(), new QListWidgetItem);
    }
    QCOMPARE(list.count(), 3);
    QVERIFY(ShareTools::getListItemFromWidget(&list, widgets[2], &pFound));
    QCOMPARE(pFound, list.item(2));
    QCOMPARE(list.itemWidget(list.item(1)), widgets[1]);

    // The successful search above left a real item here, so the sentinel is put back before the
    // next failing one.
    pFound = pSentinel;
    QLabel outsider("outsider");
    QVERIFY(!ShareTools::getListItemFromWidget(&list, &outsider, &pFound));
    QCOMPARE(pFound, nullptr);
    // The output pointer is optional: null just asks whether the widget has a row.
    QVERIFY(ShareTools::getListItemFromWidget(&list, widgets[0], nullptr));
}

void ShareToolsTest::stepsIpv4Addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "192.168.1.20" << 5 << "192.168.1.25";
    // 250 + 10 = 260 = 256 + 4, so the last part becomes 4 and the third goes up by one.
    QTest::newRow("carry") << "192.168.1.250" << 10 << "192.168.2.4";
    QTest::newRow("carry of two") << "10.0.1.0" << 512 << "10.0.3.0";
    // The carry would take the third part past 255. It doesn't reach the second part; the address
    // stops at 255 in both of the last two.
    QTest::newRow("carry past the third") << "192.168.255.250" << 10 << "192.168.255.255";
    QTest::newRow("no borrow") << "10.0.0.5" << -10 << "10.0.0.-5";
    QTest::newRow("trimmed, extra parts dropped") << " 10.0.0.1.7 " << 1 << "10.0.0.2";
    // 1 + INT_MAX doesn't fit an int, so this row also shows that the sum doesn't wrap to a
    // negative number.
    QTest::newRow("huge offset") << "10.0.0.1" << INT_MAX << "10.0.255.255";
    // With fewer than four parts the text comes back as it was, offset or not.
    QTest::newRow("three parts") << "10.0.1" << 1 << "10.0.1";
    QTest::newRow("empty") << "" << 1 << "";
}

void ShareToolsTest::stepsIpv4Addresses()
{
    QFETCH(QString, address);
    QFETCH(int, offset);
    QFETCH(QString, expected);

    QCOMPARE(ShareTools::getIPAdress(address, offset), expected);
}

void ShareToolsTest::keepsTheWholePointer()
{
    const auto pHeap = std::make_unique<int>(0);
    QCOMPARE(ShareTools::getPointerAddress(pHeap.get()), reinterpret_cast<quintptr>(pHeap.get()));
    // A made-up address, never dereferenced. It needs more than 32 bits: cut to 32, it would come
    // out as 0x12345678, whereas the heap pointer above might happen to be low.
    QCOMPARE(ShareTools::getPointerAddress(reinterpret_cast<void *>(quintptr(0x7f0012345678))),
             quintptr(0x7f0012345678));
}

void ShareToolsTest::convertsWithTheSystemCodec()
{
    // The tests run under a UTF-8 locale; there is no codec named "System" here.
    QCOMPARE(ShareTools::encodeToSytemCodec(QString::fromUtf8("Café 東門")),
             QByteArray("Caf\xc3\xa9 \xe6\x9d\xb1\xe9\x96\x80"));
    QCOMPARE(ShareTools::decodeFromSytemEncode("Caf\xc3\xa9"), QString::fromUtf8("Café"));
}

void ShareToolsTest::readsFilesInTextMode()
{
    const QString strPath = m_folder.filePath("sites.txt");
    support::writeFile(strPath, "north\r\nsouth\r\n");
    // Each \r\n is read as \n, so 14 bytes become 12. Saving does no such conversion, so a file
    // read and then saved loses its \r.
    QCOMPARE(ShareTools::getFileContent(strPath), QByteArray("north\nsouth\n"));
    // A missing file gives the same result as an empty one, and callers can't tell them apart by
    // the content.
    QCOMPARE(ShareTools::getFileContent(m_folder.filePath("missing.txt")), QByteArray());
}

void ShareToolsTest::rewritesOnlyExistingFiles()
{
    const QString strMissing = m_folder.filePath("missing.conf");
    QVERIFY(!ShareTools::saveFileContent(strMissing, "x"));
    QVERIFY(!QFile::exists(strMissing));

    const QString strPath = m_folder.filePath("cameras.conf");
    // The old text is longer than the new one, so any part of it left behind after the new end
    // would show.
    support::writeFile(strPath, "a much longer old content");
    // These rights are narrower than a newly created file usually gets, so a replacement that
    // didn't carry them over would be noticed.
    QVERIFY(QFile::setPermissions(strPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Read back rather than written out, because Qt also reports the current user's rights next to
    // the owner's.
    const QFileDevice::Permissions rights = QFile::permissions(strPath);
    QVERIFY(ShareTools::saveFileContent(strPath, "new\r\n"));
    QCOMPARE(support::readFile(strPath), QByteArray("new\r\n"));
    QCOMPARE(QFile::permissions(strPath), rights);
    // Empty content is a valid save: it succeeds and leaves an empty file.
    QVERIFY(ShareTools::saveFileContent(strPath, {}));
    QCOMPARE(support::readFile(strPath), QByteArray());
}

void ShareToolsTest::keepsTheOldFileWhenTheWriteFails()
{
    // A subfolder of its own, so that the listing at the end shows only what this save left there.
    const QString strPath = m_folder.filePath("full/layout.conf");
    const QByteArray old = "old content that must survive";
    support::writeFile(strPath, old);
    {
        // The inner block ends the object's life before the checks, which then read the folder
        // under normal conditions.
        const support::FullDisk full(8);
        QVERIFY(!ShareTools::saveFileContent(strPath, QByteArray(4096, 'x')));
    }
    QCOMPARE(support::readFile(strPath), old);
    // A partly written helper file left beside the old one would appear in this list.
    QCOMPARE(QDir(m_folder.filePath("full")).entryList(QDir::Files), QStringList({"layout.conf"}));
}

void ShareToolsTest::testsPointsAgainstRectangles()
{
    const QRectF rect(0, 0, 10, 10);
    // Edges count as inside, with a small tolerance on each axis: 0.00005 beyond is accepted,
    // 0.001 is not.
    QVERIFY(ShareTools::rectIn(rect, {10.00005, 5}));
    QVERIFY(!ShareTools::rectIn(rect, {10.001, 5}));
    QVERIFY(ShareTools::rectIn(rect, {0, 0}));
    QVERIFY(ShareTools::rectIn(rect, {-0.00005, 10.00005}));
    QVERIFY(!ShareTools::rectIn(rect, {5, -0.001}));
}

void ShareToolsTest::crossesLines_data()
{
    QTest::addColumn<QLineF>("first");
    QTest::addColumn<QLineF>("second");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("diagonals") << QLineF(0, 0, 10, 10) << QLineF(0, 10, 10, 0) << QPointF(5, 5);
    // The lines are y = x and y = 4 - x. They meet at (2, 2), beyond both segments, so the
    // segments stand for endless lines.
    QTest::newRow("outside the segments") << QLineF(0, 0, 1, 1) << QLineF(4, 0, 5, -1) << QPointF(2, 2);
    // A vertical line has no finite slope, so both orders are tried. The other line is y = 2x + 1,
    // which gives 7 at x = 3.
    QTest::newRow("first vertical") << QLineF(3, 0, 3, 10) << QLineF(0, 1, 1, 3) << QPointF(3, 7);
    QTest::newRow("second vertical") << QLineF(0, 1, 1, 3) << QLineF(3, 0, 3, 10) << QPointF(3, 7);
}

void ShareToolsTest::crossesLines()
{
    QFETCH(QLineF, first);
    QFETCH(QLineF, second);
    QFETCH(QPointF, expected);

    QCOMPARE(ShareTools::getLinearFocus(first, second), expected);
    // Parallel lines have no crossing. The result then has a coordinate that is infinite or not a
    // number, which callers must test for before using it.
    const QPointF parallel = ShareTools::getLinearFocus(QLineF(0, 0, 1, 1), QLineF(0, 1, 1, 2));
    QVERIFY(!std::isfinite(parallel.x()) || !std::isfinite(parallel.y()));
}

void ShareToolsTest::cutsPathsIntoPieces_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<QString>("expected");

    // Trimming drops the trailing separator first; without it, the last piece is the empty text
    // after that separator, as the next row shows.
    QTest::newRow("last, trimmed") << "last"
                                   << "C:\\a\\b\\" << false << true << "b";
    QTest::newRow("last, untrimmed") << "last"
                                     << "C:\\a\\b\\" << false << false << "";
    QTest::newRow("first of absolute") << "first"
                                       << "/a/b" << false << false << "";
    QTest::newRow("first") << "first"
                           << "rec/2024/cam1" << false << false << "rec";
    // Backslash and slash both separate, even mixed in one path.
    QTest::newRow("remove first") << "removeFirst"
                                  << "rec\\2024/cam1" << false << false << "2024/cam1";
    QTest::newRow("remove last") << "removeLast"
                                 << "a/b/c" << false << false << "a/b";
    QTest::newRow("remove last, trimmed") << "removeLast"
                                          << "a/b/c/" << false << true << "a/b";
    // Without a separator the result depends on the "single" flag: empty when it is off, the whole
    // text when it is on.
    QTest::newRow("no separator") << "removeLast"
                                  << "abc" << false << false << "";
    QTest::newRow("no separator, single") << "removeLast"
                                          << "abc" << true << false << "abc";
    QTest::newRow("only the trimmed one, single") << "first"
                                                  << "abc/" << true << true << "abc";
    QTest::newRow("empty") << "last"
                           << "" << true << true << "";
}

void ShareToolsTest::cutsPathsIntoPieces()
{
    QFETCH(QString, piece);
    QFETCH(QString, path);
    QFETCH(bool, single);
    QFETCH(bool, trim);
    QFETCH(QString, expected);

    using Piece = QString (*)(const QString &, bool, bool);
    const QHash<QString, Piece> pieces = {{"first", ShareTools::getFirstPath},
                                          {"last", ShareTools::getLastPath},
                                          {"removeFirst", ShareTools::removeFirstPath},
                                          {"removeLast", ShareTools::removeLastPath}};
    // The name must be one of the four keys. value() gives a null function pointer for any other,
    // and calling that is undefined.
    QCOMPARE(pieces.value(piece)(path, single, trim), expected);
}

void ShareToolsTest::readsCapsLockAsOffWithoutX11()
{
    // Checked first, because on another platform the answer could depend on the state of the
    // keyboard.
    QCOMPARE(QGuiApplication::platformName(), "offscreen");
    QVERIFY(!ShareTools::capsOn());
}

HALVEX_TEST_MAIN(ShareToolsTest)
#include "ShareToolsTest.moc"
