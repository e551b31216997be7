#include "Support/SignalLog.h"
#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Pictures/EditablePicLabel.h>
#include <vorel/Pictures/PicLabel.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

const QColor kDefaultColour(0, 160, 0);
const QColor kCaptureColour(0, 0, 200);

QByteArray pngOf(const QColor &colour)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A busy picture whose every pixel differs from its neighbours, so that any other scaling shows.
QImage busyPicture(int iWidth, int iHeight)
{
    QImage image(iWidth, iHeight, QImage::Format_RGB32);
    for (int y = 0; y < iHeight; ++y) {
        for (int x = 0; x < iWidth; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * x + y * 3) % 256, ((x ^ y) * 5) % 256));
    }
    return image;
}

bool showsAt(QWidget &widget, QPoint pos, const QColor &colour)
{
    return widget.grab().toImage().pixelColor(pos) == colour;
}

} // namespace

class PicLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void drawsThePictureInsideTheMargins();
    void drawsACaptionUnderASquare();
    void loadsPictures_data();
    void loadsPictures();
    void drawsFilesAsTheirDecodedPictures_data();
    void drawsFilesAsTheirDecodedPictures();
    void keepsTheFileAsItWasPut();
    void captionBecomesAPlainTip();
    void relaysTheCheckBox();
    void animationHidesThePicture();
    void drawsStrokes();

private:
    QTemporaryDir m_dir;
};

void PicLabelTest::initTestCase()
{
    support::writeFile(QCoreApplication::applicationDirPath() + "/ChannelCapture/example_pic.png",
                       pngOf(kDefaultColour));
    support::writeFile(m_dir.filePath("captures/gate.png"), pngOf(kCaptureColour));
    support::writeFile(m_dir.filePath("captures/empty.png"), {});
    support::writeFile(m_dir.filePath("captures/broken.png"), "not a picture");
}

void PicLabelTest::drawsThePictureInsideTheMargins()
{
    vorel::PicLabel tile;
    tile.resize(50, 40);
    QVERIFY(showsAt(tile, {2, 2}, kDefaultColour));
    QVERIFY(showsAt(tile, {47, 37}, kDefaultColour));
    QVERIFY(!showsAt(tile, {1, 20}, kDefaultColour));
    QVERIFY(!showsAt(tile, {48, 37}, kDefaultColour));

    vorel::PicLabel wide(0, 5, 0, 5);
    wide.resize(50, 40);
    QVERIFY(showsAt(wide, {0, 5}, kDefaultColour));
    QVERIFY(!showsAt(wide, {0, 4}, kDefaultColour));

    tile.SetSelected(true);
    QVERIFY(showsAt(tile, {0, 20}, Qt::yellow));
}

void PicLabelTest::drawsACaptionUnderASquare()
{
    vorel::PicLabel tile;
    tile.resize(100, 96);
    tile.SetText("Gate 2");
    QVERIFY(showsAt(tile, {14, 5}, kDefaultColour));
    QVERIFY(showsAt(tile, {84, 75}, kDefaultColour));
    QVERIFY(!showsAt(tile, {13, 40}, kDefaultColour));
    QVERIFY(!showsAt(tile, {85, 40}, kDefaultColour));
    QVERIFY(!showsAt(tile, {40, 76}, kDefaultColour));
}

void PicLabelTest::loadsPictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<bool>("pathKept");

    QTest::newRow("capture") << "captures/gate.png" << kCaptureColour << true;
    QTest::newRow("backslashes") << "captures\\gate.png" << kCaptureColour << true;
    QTest::newRow("missing keeps the default") << "captures/none.png" << kDefaultColour << false;
    QTest::newRow("no path") << "" << kDefaultColour << false;
    QTest::newRow("empty file") << "captures/empty.png" << QColor() << true;
    QTest::newRow("undecodable") << "captures/broken.png" << QColor() << true;
}

void PicLabelTest::loadsPictures()
{
    QFETCH(QString, file);
    QFETCH(QColor, shown);
    QFETCH(bool, pathKept);

    const QString strPath = file.isEmpty() ? QString() : m_dir.path() + '/' + file;
    vorel::PicLabel tile;
    tile.resize(30, 30);
    tile.PutPicture(7, strPath);
    QCOMPARE(tile.GetLsh(), 7u);
    QCOMPARE(tile.GetPicPath(), pathKept ? strPath : QString());
    if (shown.isValid())
        QCOMPARE(tile.GetPixmap().toImage().pixelColor(5, 5), shown);
    else
        QVERIFY(tile.GetPixmap().isNull());
    tile.grab();
}

void PicLabelTest::drawsFilesAsTheirDecodedPictures_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("tileSize");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("editable");

    QTest::newRow("jpeg, shrunk") << "JPG" << QSize(61, 47) << "" << false;
    QTest::newRow("png, enlarged") << "PNG" << QSize(300, 200) << "" << false;
    QTest::newRow("jpeg under a caption") << "JPG" << QSize(100, 96) << "Gate 2" << false;
    QTest::newRow("jpeg to draw on") << "JPG" << QSize(90, 70) << "" << true;
}

// A file's picture is decoded late and only a scaled copy is kept: the tile must look exactly as it does when
// it is given the decoded picture and scales it while painting.
void PicLabelTest::drawsFilesAsTheirDecodedPictures()
{
    QFETCH(QString, format);
    QFETCH(QSize, tileSize);
    QFETCH(QString, caption);
    QFETCH(bool, editable);

    const QString strFile = m_dir.filePath("captures/busy." + format.toLower());
    QVERIFY(busyPicture(173, 119).save(strFile, qPrintable(format)));
    auto makeTile = [&]() -> std::unique_ptr<vorel::PicLabel> {
        if (editable)
            return std::make_unique<vorel::EditablePicLabel>(nullptr);
        return std::make_unique<vorel::PicLabel>();
    };
    const auto pLazy = makeTile();
    pLazy->PutPicture(3, strFile);
    const auto pEager = makeTile();
    pEager->PutPicture(QPixmap(strFile));
    for (vorel::PicLabel *pTile : {pLazy.get(), pEager.get()}) {
        pTile->resize(tileSize);
        pTile->SetText(caption);
    }
    QCOMPARE(pLazy->grab().toImage(), pEager->grab().toImage());
    QCOMPARE(pLazy->GetPixmap().toImage(), QImage(strFile).convertToFormat(QImage::Format_RGB32));
}

void PicLabelTest::keepsTheFileAsItWasPut()
{
    const QString strFile = m_dir.filePath("captures/replaced.png");
    support::writeFile(strFile, pngOf(kCaptureColour));
    vorel::PicLabel before;
    before.resize(30, 30);
    before.PutPicture(1, strFile);
    QVERIFY(showsAt(before, {10, 10}, kCaptureColour));

    // Another size, so that the new file cannot pass for the old one even within the same millisecond.
    QImage replacement(24, 24, QImage::Format_RGB32);
    replacement.fill(Qt::red);
    QVERIFY(replacement.save(strFile, "PNG"));
    vorel::PicLabel after;
    after.resize(30, 30);
    after.PutPicture(2, strFile);
    QVERIFY(QFile::remove(strFile));

    QVERIFY(showsAt(after, {10, 10}, Qt::red));
    QCOMPARE(after.GetPixmap().size(), QSize(24, 24));
    before.resize(40, 40);
    QVERIFY(showsAt(before, {30, 30}, kCaptureColour));
    QCOMPARE(before.GetPixmap().size(), QSize(20, 20));
}

void PicLabelTest::captionBecomesAPlainTip()
{
    vorel::PicLabel tile;
    tile.SetText("<b>Gate</b>");
    QCOMPARE(tile.toolTip(), "<p>&lt;b&gt;Gate&lt;/b&gt;</p>");
    tile.SetTips("Parking, north");
    tile.SetText("<b>Gate</b>");
    QCOMPARE(tile.toolTip(), "Parking, north");
    tile.SetText("Lobby");
    QCOMPARE(tile.toolTip(), "Lobby");
}

void PicLabelTest::relaysTheCheckBox()
{
    vorel::PicLabel tile;
    support::SignalLog log(&tile, {"SignalPicCheckStateChanged"});
    QVERIFY(!tile.GetCheckBoxVisible());
    tile.SetCheckBoxVisible(true);
    tile.SetChckBoxState(true);
    tile.SetChckBoxState(true);
    QVERIFY(tile.GetChckBoxState());
    QCOMPARE(log.take(), "SignalPicCheckStateChanged");
}

void PicLabelTest::animationHidesThePicture()
{
    vorel::PicLabel tile;
    tile.resize(60, 60);
    tile.SetAnimationState(1);
    QVERIFY(!showsAt(tile, {10, 10}, kDefaultColour));
    tile.SetAnimationState(9);
    tile.SetAnimationState(0);
    QVERIFY(showsAt(tile, {10, 10}, kDefaultColour));
}

void PicLabelTest::drawsStrokes()
{
    vorel::EditablePicLabel tile;
    tile.resize(60, 60);
    support::SignalLog log(&tile, {"SignalPicLabelClicked"});
    QTest::mousePress(&tile, Qt::LeftButton, {}, {10, 30});
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tile, &move);
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, {50, 30});
    QCOMPARE(log.take(), "SignalPicLabelClicked");
    QVERIFY(showsAt(tile, {30, 30}, Qt::red));
    QVERIFY(showsAt(tile, {30, 20}, kDefaultColour));
}

HALVEX_TEST_MAIN(PicLabelTest)
#include "PicLabelTest.moc"
