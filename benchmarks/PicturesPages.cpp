/*
 * Compares paging through a PicLabelList of full-HD captures with decoding the same files
 * directly, once for time and once for peak memory. Both sides read the JPEG files that
 * captureFiles() writes once per process, and both empty Qt's pixmap cache before they start. The
 * list side goes through ShownList, flipPages and showsItsCapture, in that order; the other side
 * uses decodeCaptures and allDecoded.
 */
#include "Bench.h"

#include <vorel/Pictures/PicBaseLabel.h>
#include <vorel/Pictures/PicLabel.h>
#include <vorel/Pictures/PicLabelList.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

constexpr int kFiles = 200;
constexpr int kDistinctCaptures = 8;
constexpr int kPaths = 10000;
constexpr int kPagesFlipped = 20;
// Each run decodes 200 captures, about a second and a half, and a peak of memory hardly varies between runs.
constexpr int kMemoryRuns = 2;
// 18 x 12 tiles of this size fill a full-HD list: 216 to a page.
constexpr int kTileWidth = 100;
constexpr int kTileHeight = 80;
// The picture rectangle inside the tile's default margins.
const QSize kPictureSize(kTileWidth - 4, kTileHeight - 4);

// Draws a gradient under 60 rectangles and encodes it as JPEG. The seed shifts hues and positions,
// so each seed gives its own picture: seed 3 runs from hue 120 to hue 270.
QByteArray fullHdCapture(int iSeed)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 1920, 1080);
    sky.setColorAt(0, QColor::fromHsv(iSeed * 40 % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((iSeed * 40 + 150) % 360, 200, 60));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromHsv((iSeed * 17 + i * 29) % 360, 180, 40 + i * 3));
        painter.drawRect((i * 151 + iSeed * 37) % 1800, (i * 97 + iSeed * 53) % 1000, 40 + i * 2, 30 + i);
    }
    // Painting has to be finished before the image is read for encoding.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// A few captures, encoded once and written to every file.
const QStringList &captureFiles()
{
    // Static, so the folder outlives every run and is removed at exit. It is set up before the
    // list of files, whose initialiser writes into it.
    static QTemporaryDir dir;
    static const QStringList files = [] {
        QList<QByteArray> captures;
        for (int i = 0; i < kDistinctCaptures; ++i)
            captures << fullHdCapture(i);
        QStringList paths;
        for (int i = 0; i < kFiles; ++i) {
            paths << dir.filePath(QString("camera-%1.jpg").arg(i));
            QFile file(paths.last());
            if (file.open(QIODevice::WriteOnly))
                file.write(captures.at(i % kDistinctCaptures));
        }
        return paths;
    }();
    return files;
}

// Repeats the 200 files until there are 10,000 entries, so each file appears 50 times and a page
// of 216 tiles holds some files twice.
QList<QString> capturePaths()
{
    QList<QString> paths;
    for (int i = 0; i < kPaths; ++i)
        paths << captureFiles().at(i % kFiles);
    return paths;
}

// The last tile of the shown page must show its file, scaled as the tile scales it, and still hand out the
// whole capture.
bool showsItsCapture(vorel::PicLabelList &list)
{
    QList<vorel::PicBaseLabel *> tiles;
    list.GetPicLabels(&tiles);
    auto *pTile = tiles.isEmpty() ? nullptr : qobject_cast<vorel::PicLabel *>(tiles.last());
    // Any other number of tiles means the page was not full, and the last tile would prove little.
    if (!pTile || tiles.size() != 216)
        return false;
    // Images of different formats never compare equal, so both sides are brought to RGB32. The
    // scaling ignores the aspect ratio, as 96 x 76 is not 16:9.
    const QImage expected = QImage(pTile->GetPicPath()).scaled(kPictureSize).convertToFormat(QImage::Format_RGB32);
    // The 96 x 76 picture sits 2 pixels in from each edge of the 100 x 80 tile, so the copy leaves
    // the margin out.
    const QImage shown = pTile->grab().toImage().copy(QRect(QPoint(2, 2), kPictureSize));
    return shown.convertToFormat(QImage::Format_RGB32) == expected && pTile->GetPixmap().size() == QSize(1920, 1080);
}

void flipPages(vorel::PicLabelList &list)
{
    list.AddPics(capturePaths());
    for (uint uPage = 1; uPage <= kPagesFlipped; ++uPage) {
        list.ShowPage(uPage);
        bench::flushEvents();
        // Destroys whatever was handed to deleteLater() while flipping, so that it does not pile
        // up over the 20 pages and count towards the peak.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Keeps every picture in the returned list. Unscaled, at 32 bits a pixel, 200 captures of 1920 x
// 1080 come to about 1.66 GB; scaled, each is only 96 x 76.
QList<QPixmap> decodeCaptures(bool bScaled)
{
    QList<QPixmap> pictures;
    for (const QString &strFile : captureFiles()) {
        const QPixmap pixmap(strFile);
        pictures << (bScaled ? pixmap.scaled(kPictureSize) : pixmap);
    }
    return pictures;
}

// A file that could not be read or decoded leaves a null pixmap, which fails the check.
bool allDecoded(const QList<QPixmap> &pictures)
{
    return pictures.size() == kFiles && std::none_of(pictures.cbegin(), pictures.cend(), std::mem_fn(&QPixmap::isNull));
}

// A list that is ready to be measured: the files exist, the cache is empty and the window has been
// shown, so none of this falls into the measured part.
struct ShownList
{
    ShownList()
    {
        captureFiles();
        // QPixmap keeps pictures loaded from files in this cache; without clearing it, a run could
        // reuse what an earlier one decoded.
        QPixmapCache::clear();
        list.resize(1920, 1080);
        list.show();
        bench::flushEvents();
    }

    vorel::PicLabelList list{kTileWidth, kTileHeight};
};

const bench::Comparison flipTime(
    "Pictures/flip 20 pages of full-HD captures against decoding and scaling each once", 1.2,
    [](bench::Run &run) {
        ShownList shown;
        run.time([&] { flipPages(shown.list); });
        run.check(showsItsCapture(shown.list), "the tiles do not show their captures");
    },
    [](bench::Run &run) {
        captureFiles();
        QPixmapCache::clear();
        // Declared outside the timed part, so that freeing the pictures is not timed.
        QList<QPixmap> pictures;
        run.time([&] { pictures = decodeCaptures(true); });
        run.check(allDecoded(pictures), "the captures were not decoded");
    });

const bench::Comparison flipMemory(
    "Pictures/peak memory of 20 pages of full-HD captures against holding them decoded", 0.2,
    [](bench::Run &run) {
        ShownList shown;
        const bench::PeakMemory peak;
        flipPages(shown.list);
        run.reportBytes(peak.bytes());
        run.check(showsItsCapture(shown.list), "the tiles do not show their captures");
    },
    [](bench::Run &run) {
        captureFiles();
        QPixmapCache::clear();
        const bench::PeakMemory peak;
        const QList<QPixmap> pictures = decodeCaptures(false);
        // The peak is read while the pictures are still held.
        run.reportBytes(peak.bytes());
        run.check(allDecoded(pictures), "the captures were not decoded");
    },
    kMemoryRuns);

} // namespace
