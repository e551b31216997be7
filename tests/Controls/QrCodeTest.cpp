/*
 * Checks a QR encoder and the widget that paints its symbols, from single pixels up to a saved
 * file decoded again by an external reader. Pixel tests use a short text with 21 modules per side,
 * so an image of 100 has modules of 4 pixels and a free strip of 16. Other tests cover empty text,
 * copies that share one symbol, refused saves and a widget deleted from its own signal. Files go
 * into one temporary folder that lasts for the whole run.
 */
#include "Support/SignalLog.h"
#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Controls/QRWidget.h>
#include <vorel/Controls/QtQrEncode.h>

#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

bool isDark(const QImage &image, int x, int y)
{
    // Only pure black counts as dark; white and the red window background are both light.
    return image.pixelColor(x, y) == QColor(Qt::black);
}

// Readers want a light margin around a symbol; the library draws none.
QImage withBorder(const QImage &image, int iBorder)
{
    QImage framed(image.size() + QSize(2 * iBorder, 2 * iBorder), QImage::Format_RGB32);
    framed.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is returned.
    QPainter(&framed).drawImage(iBorder, iBorder, image);
    return framed;
}

} // namespace

class QrCodeTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsWholeModulesFromTheTopLeft();
    void widgetPaintsOnlyTheDarkModules();
    void emptyTextGivesAWhiteImage();
    void copiesShareTheSymbol();
    void survivesDeletionFromATextSlot();
    void refusesUselessSaves_data();
    void refusesUselessSaves();
    void savedSymbolReadsBack_data();
    void savedSymbolReadsBack();

private:
    // Shared by all rows, so the save rows use different names. A file left by one row would
    // otherwise look like a successful save in another.
    QTemporaryDir m_dir;
};

void QrCodeTest::drawsWholeModulesFromTheTopLeft()
{
    vorel::QtQrEncode code;
    code.setString("CAM-07");
    // 21 modules per side is the smallest QR symbol.
    QCOMPARE(code.QRWidth(), 21);

    // 100 / 21 gives 4 px modules. The finder pattern in the top-left corner is dark in its outer ring (modules
    // 0 and 6), light in the ring between (module 1) and in the separator (module 7).
    const QImage image = code.QRCode(100);
    QCOMPARE(image.size(), QSize(100, 100));
    QCOMPARE(image.format(), QImage::Format_Mono);
    // Testing the first and last pixel of a module's diagonal shows that the whole 4 pixel block
    // is painted.
    for (int iModule : {0, 6})
        QVERIFY(isDark(image, iModule * 4, 0) && isDark(image, iModule * 4 + 3, 3));
    // Sampled in the second module row (y = 5), because in the top row module 1 belongs to the
    // dark outer ring.
    for (int iModule : {1, 7})
        QVERIFY(!isDark(image, iModule * 4 + 1, 4 + 1));
    // The top-right finder ends at x = 83; right of x = 84 and below y = 84 all stays white.
    QVERIFY(isDark(image, 83, 0));
    for (int i = 0; i < 100; ++i) {
        for (int j = 84; j < 100; ++j)
            QVERIFY(!isDark(image, j, i) && !isDark(image, i, j));
    }
}

void QrCodeTest::widgetPaintsOnlyTheDarkModules()
{
    QWidget window;
    // The red shines through wherever the widget paints nothing, which tells unpainted light
    // modules from white ones.
    window.setStyleSheet("background: red");
    window.resize(120, 120);
    vorel::QRWidget widget(&window);
    widget.setGeometry(0, 0, 100, 100);
    window.show();
    support::SignalLog log(&widget);

    widget.setText("CAM-07");
    // Setting the same text again must still send the signal.
    widget.setText("CAM-07");
    QCOMPARE(log.take(), "textChanged(CAM-07) textChanged(CAM-07)");
    QCOMPARE(widget.text(), "CAM-07");
    QCOMPARE(widget.property("text").toString(), "CAM-07");

    const QImage image = window.grab().toImage();
    QVERIFY(isDark(image, 1, 1));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));    // the light ring of the finder pattern
    QCOMPARE(image.pixelColor(95, 95), QColor(Qt::red));  // the free strip
    QCOMPARE(image.pixelColor(110, 10), QColor(Qt::red)); // beside the widget
}

void QrCodeTest::emptyTextGivesAWhiteImage()
{
    vorel::QtQrEncode code;
    // A text is set first, so that the checks show the symbol being removed and not merely the
    // initial state.
    code.setString("CAM-07");
    code.setString("");
    QCOMPARE(code.QRWidth(), 0);
    QVERIFY(code.QRCode(0).isNull());

    const QImage image = code.QRCode(30);
    QCOMPARE(image, [] {
        QImage white(30, 30, QImage::Format_Mono);
        // Index 0 is black and index 1 white, so filling with 1 gives a white image.
        white.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        white.fill(1);
        return white;
    }());
}

void QrCodeTest::copiesShareTheSymbol()
{
    auto pOriginal = std::make_unique<vorel::QtQrEncode>();
    pOriginal->setString("CAM-07");
    vorel::QtQrEncode copy(*pOriginal);
    vorel::QtQrEncode assigned;
    assigned = copy;

    // 60 lower-case letters need a larger symbol, 33 modules instead of 21. The new width shows in
    // all three objects, while the original keeps its own text.
    copy.setString(QString(60, 'x'));
    QCOMPARE(pOriginal->QRWidth(), 33);
    QCOMPARE(assigned.QRWidth(), 33);
    QCOMPARE(pOriginal->stringValue(), "CAM-07");

    // The symbol has to outlive the object that first created it.
    pOriginal.reset();
    QCOMPARE(copy.QRWidth(), 33);
    QVERIFY(!copy.QRCode(66).isNull());
}

void QrCodeTest::survivesDeletionFromATextSlot()
{
    const QPointer<vorel::QRWidget> pCode = new vorel::QRWidget;
    pCode->resize(100, 100);
    pCode->show();
    QVERIFY(QTest::qWaitForWindowExposed(pCode));
    // The widget goes away while setText() is still emitting, so nothing after the signal may use
    // it. The QPointer turns null and proves that the slot ran.
    connect(pCode, &vorel::QRWidget::textChanged, [&] { delete pCode; });

    pCode->setText("rtsp://10.0.0.5/cam3");
    QVERIFY(!pCode);
}

void QrCodeTest::refusesUselessSaves_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("saved");

    // 21 pixels for 21 modules is the smallest size that can be saved; the row with 20 is refused.
    QTest::newRow("one pixel per module") << "CAM-07"
                                          << "pairing.png" << 21 << true;
    // Without a text there is no symbol to fit, so a small size is accepted.
    QTest::newRow("no text, white image") << ""
                                          << "blank.png" << 8 << true;
    QTest::newRow("size 0") << "CAM-07"
                            << "zero.png" << 0 << false;
    QTest::newRow("narrower than the symbol") << "CAM-07"
                                              << "narrow.png" << 20 << false;
    QTest::newRow("no path") << "CAM-07"
                             << "" << 100 << false;
    // The suffix selects the image format, and this one belongs to none.
    QTest::newRow("unknown suffix") << "CAM-07"
                                    << "pairing.qrx" << 100 << false;
    QTest::newRow("missing folder") << "CAM-07"
                                    << "no/such/pairing.png" << 100 << false;
}

void QrCodeTest::refusesUselessSaves()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(bool, saved);

    vorel::QtQrEncode code;
    code.setString(text);
    const QString strPath = name.isEmpty() ? QString() : m_dir.filePath(name);
    QCOMPARE(code.saveImage(strPath, size), saved);
    // A refused save must not leave a file behind. The empty path is ruled out first, as there is
    // no file to look for.
    QCOMPARE(!strPath.isEmpty() && QFile::exists(strPath), saved);
    if (saved)
        QCOMPARE(QImage(strPath).size(), QSize(size, size));
}

void QrCodeTest::savedSymbolReadsBack_data()
{
    QTest::addColumn<QString>("text");

    // QR's compact alphanumeric mode has capitals only, so lower case survives only if the text is
    // stored as bytes.
    QTest::newRow("lower case stays") << "pair:hx-4k2-serial=ab12cd";
    QTest::newRow("non-ASCII from UTF-8") << QString::fromUtf8("Kamera Süd – 北門 №3");
    QTest::newRow("larger version") << "https://nvr.example/pair?device=DS-2CD2143G0&token=" + QString(80, 'q');
}

void QrCodeTest::savedSymbolReadsBack()
{
    QFETCH(QString, text);
    const QString strReader = QStandardPaths::findExecutable("zbarimg");
    // Without the reader the test is reported as skipped, not failed.
    if (strReader.isEmpty())
        QSKIP("zbarimg is not installed");

    vorel::QtQrEncode code;
    code.setString(text);
    const QString strSymbol = m_dir.filePath("symbol.png");
    // Four pixels for each module leave no free strip at the right and bottom.
    QVERIFY(code.saveImage(strSymbol, code.QRWidth() * 4));
    const QString strFramed = m_dir.filePath("framed.png");
    // 16 pixels are four modules, the quiet zone that the QR standard asks for.
    QVERIFY(withBorder(QImage(strSymbol), 16).save(strFramed));

    // "--raw" prints the decoded text without the symbol type in front, so the output can be
    // compared directly.
    const support::ToolResult result = support::runTool(strReader, {"--quiet", "--raw", strFramed});
    QCOMPARE(result.iExitCode, 0);
    // The reader ends each symbol with a newline, hence the one added to the expected text.
    QCOMPARE(QString::fromUtf8(result.output), text + '\n');
}

HALVEX_TEST_MAIN(QrCodeTest)
#include "QrCodeTest.moc"
