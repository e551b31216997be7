/*
 * Covers the helpers that touch files and widgets: path resolution, the pixmap cache, rounded
 * regions, file drops, directory creation and reading text files. Slots that need real files work
 * in one temporary folder held by the test object, and use different names in it so that they do
 * not disturb each other. The region makers share a signature and are run from a table of function
 * pointers, while drops are tested by sending hand-made events to a widget that has the filter
 * installed.
 */
#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Common/Dir.h>
#include <vorel/Common/File.h>
#include <vorel/Common/FileDragFilter.h>
#include <vorel/Common/Paths.h>
#include <vorel/Common/Pixmaps.h>

#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

namespace {

using RegionMaker = QRegion (*)(const QRect &, int);

// Which corner pixels a rounded region leaves out, as "TL TR BL BR".
QString cutCorners(const QRegion &region, const QRect &rect)
{
    QStringList cut;
    // QRect's right and bottom edges are the last pixels inside it: for (10, 20, 40, 30) the
    // bottom right is (49, 49). A plain rectangle therefore contains all four points and yields
    // "".
    const std::pair<const char *, QPoint> corners[] = {
        {"TL", rect.topLeft()}, {"TR", rect.topRight()}, {"BL", rect.bottomLeft()}, {"BR", rect.bottomRight()}};
    for (const auto &[szName, point] : corners) {
        if (!region.contains(point))
            cut << szName;
    }
    return cut.join(' ');
}

} // namespace

// Needed for the function pointer to travel through a QVariant as a test column, and it has to
// stand outside any namespace.
Q_DECLARE_METATYPE(RegionMaker)

class PathsAndFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void resolvesAgainstTheApplicationDirectory();
    void cachesPixmapsThatLoaded();
    void roundsTheNamedCorners_data();
    void roundsTheNamedCorners();
    void takesDropsOfLocalFilesOnly();
    void makesDirectoriesForEveryone();
    void readsFilesAsLatin1UpToNul();

private:
    QTemporaryDir m_folder;
};

void PathsAndFilesTest::resolvesAgainstTheApplicationDirectory()
{
    const QString strDir = QCoreApplication::applicationDirPath();
    QCOMPARE(vorel::GetTargetPath(), strDir + "/");
    QCOMPARE(vorel::GetResources(), strDir + "/");
    QCOMPARE(vorel::GetTargetPathFile("WidgetLayout/CustomWidgetLayout.xml"),
             strDir + "/WidgetLayout/CustomWidgetLayout.xml");
    QCOMPARE(vorel::GetTargetPathFile("/srv/site/cameras.xml"), "/srv/site/cameras.xml");
    QCOMPARE(vorel::ParsePathName("a\\b/c"), "a\\b/c");
}

void PathsAndFilesTest::cachesPixmapsThatLoaded()
{
    const QString strPath = m_folder.filePath("camera.png");
    // Asking before the file exists also shows that a failed load is not cached; otherwise the
    // call after saving would still return a null pixmap.
    QCOMPARE(vorel::QStringCovertPixmap(strPath).isNull(), true);

    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(strPath));
    const QPixmap first = vorel::QStringCovertPixmap(strPath);
    QCOMPARE(first.size(), QSize(4, 3));

    // The file is gone, but the cache still has its picture.
    QVERIFY(QFile::remove(strPath));
    // Equal cache keys mean the same pixmap data, not merely an equal picture.
    QCOMPARE(vorel::QStringCovertPixmap(strPath).cacheKey(), first.cacheKey());
}

void PathsAndFilesTest::roundsTheNamedCorners_data()
{
    QTest::addColumn<RegionMaker>("make");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("cut");

    // The cast gives the cell exactly the column's type, which QTest requires.
    QTest::newRow("all") << RegionMaker(vorel::RoundedRect) << 5 << "TL TR BL BR";
    QTest::newRow("all, radius 0") << RegionMaker(vorel::RoundedRect) << 0 << "";
    QTest::newRow("left") << RegionMaker(vorel::RoundedLeftRect) << 5 << "TL BL";
    QTest::newRow("right") << RegionMaker(vorel::RoundedRightRect) << 5 << "TR BR";
    QTest::newRow("top") << RegionMaker(vorel::RoundedTopRect) << 5 << "TL TR";
}

void PathsAndFilesTest::roundsTheNamedCorners()
{
    QFETCH(RegionMaker, make);
    QFETCH(int, radius);
    QFETCH(QString, cut);

    const QRect rect(10, 20, 40, 30);
    const QRegion region = make(rect, radius);
    QCOMPARE(cutCorners(region, rect), cut);
    // Cutting corners must not shrink the outline, which a radius applied to a whole edge would
    // do.
    QCOMPARE(region.boundingRect(), rect);
    // The bands and the quarter circles leave no hole: the whole rectangle less the cut corner squares.
    const QRegion corners = QRegion(rect) - region;
    QVERIFY(corners.isEmpty() == cut.isEmpty());
    // Iterating a region yields its separate rectangles. With radius 5 each missing piece has to
    // fit in 5 by 5 pixels, so a whole band left out between two corners would fail.
    for (const QRect &part : corners)
        QVERIFY(part.width() <= radius && part.height() <= radius);
    if (radius == 0)
        QCOMPARE(region, QRegion(rect));
}

void PathsAndFilesTest::takesDropsOfLocalFilesOnly()
{
    QWidget target;
    target.setAcceptDrops(true);
    vorel::FileDragFilter filter;
    target.installEventFilter(&filter);
    QSignalSpy dropped(&filter, &vorel::FileDragFilter::SignalDragFileList);

    QMimeData webOnly;
    webOnly.setUrls({QUrl("https://example.org/site.png")});
    QDragEnterEvent refused({5, 5}, Qt::CopyAction, &webOnly, Qt::LeftButton, Qt::NoModifier);
    // Starting from "not accepted" makes sure that an accepted state seen afterwards was set
    // during delivery.
    refused.ignore();
    QCoreApplication::sendEvent(&target, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData files;
    // One local file among the URLs is enough for the drag to be taken. The web address is left
    // out of the list later, and b before a shows that the order of the drop is kept, not sorted.
    files.setUrls(
        {QUrl::fromLocalFile("/rec/b.mp4"), QUrl("https://example.org/x"), QUrl::fromLocalFile("/rec/a.mp4")});
    QDragEnterEvent taken({5, 5}, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(&target, &taken));
    QVERIFY(taken.isAccepted());
    QCOMPARE(taken.dropAction(), Qt::CopyAction);

    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(&target, &drop));
    QVERIFY(drop.isAccepted());
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().first().toStringList(), QStringList({"/rec/b.mp4", "/rec/a.mp4"}));
    QCOMPARE(vorel::GetDragFiles(nullptr), QStringList());
}

void PathsAndFilesTest::makesDirectoriesForEveryone()
{
    const QString strPath = m_folder.filePath("shared");
    QVERIFY(vorel::Dir::MkDir(strPath));
    // The mask keeps Qt's user, group and other bits and leaves out the separate owner bits. A
    // common umask of 022 would leave group and others without write access, so creating the
    // directory alone does not satisfy this.
    QCOMPARE(QFile::permissions(strPath) & 0x0777, QFileDevice::Permissions(0x0777));
    // MkDir reports failure both for a directory that already exists and for one whose parent is
    // missing; MkPath below creates the parents as well.
    QVERIFY(!vorel::Dir::MkDir(strPath));
    QVERIFY(!vorel::Dir::MkDir(m_folder.filePath("missing/child")));

    QVERIFY(vorel::Dir::MkPath(m_folder.filePath("a/b/c")));
    QVERIFY(QFileInfo(m_folder.filePath("a/b/c")).isDir());
}

void PathsAndFilesTest::readsFilesAsLatin1UpToNul()
{
    // The length is given because the data holds a NUL, at which a plain literal would end: 9
    // bytes of text, the NUL and 6 more make 16. Byte E9 is "é" in Latin-1 but not valid UTF-8
    // here, so the expected text also settles the decoding.
    support::writeFile(m_folder.filePath("note.txt"), QByteArray("caf\xe9\r\nend\0hidden", 16));
    support::writeFile(m_folder.filePath("tail.txt"), "!");
    QCOMPARE(vorel::File::ReadAll(m_folder.filePath("note.txt")), QString::fromUtf8("café\r\nend"));

    const QString strMissing = m_folder.filePath("missing.txt");
    // Has to be registered before the call that logs. The slot also fails if the message never
    // comes, so this checks the logging too. The path is escaped because its dots would otherwise
    // match any character.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("^Unable to open " + QRegularExpression::escape(strMissing) + ": .+"));
    QCOMPARE(vorel::File::ReadAll(strMissing), QString());

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Unable to open .*missing.txt"));
    // The names are resolved against the folder and joined in list order with nothing between
    // them. The missing file adds its message but no text, and the files after it are still read.
    QCOMPARE(vorel::File::ReadAll({"tail.txt", "missing.txt", "note.txt"}, m_folder.path()),
             QString::fromUtf8("!café\r\nend"));
}

HALVEX_TEST_MAIN(PathsAndFilesTest)
#include "PathsAndFilesTest.moc"
