/*
 * Checks what the image, cover, popup and scroll area widgets paint and how they handle the mouse.
 * The image tests paint a ramp whose colours encode source coordinates and read back which column
 * or row reached a pixel. The cover and popup tests wait until their windows are exposed and send
 * the deciding clicks to the native window, so that Qt picks the receiver as it would for a user.
 */
#include "Support/TestMain.h"

#include <vorel/Controls/HorScrollBar.h>
#include <vorel/Controls/VerScrollBar.h>
#include <vorel/Windows/CoverWidget.h>
#include <vorel/Windows/DisplayWidget.h>
#include <vorel/Windows/MenuStyleWidget.h>
#include <vorel/Windows/ScrollArea.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

/// Each column has its own colour, so a grab tells which source column reached which pixel.
QImage columnRamp(int iWidth, int iHeight)
{
    QImage image(iWidth, iHeight, QImage::Format_RGB32);
    for (int x = 0; x < iWidth; ++x)
        for (int y = 0; y < iHeight; ++y)
            image.setPixel(x, y, qRgb(x, y, 128));
    return image;
}

QImage shown(QWidget &widget)
{
    // Grabbing renders the widget without showing it. The conversion matters because images of
    // different formats do not compare equal.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FramesTest : public QObject
{
    Q_OBJECT

private slots:
    void showsWholePixelsAtFullScale_data();
    void showsWholePixelsAtFullScale();
    void lowersTheResolutionButKeepsTheSize();
    void stretchesToANewSize();
    void drawsNothingWithoutAnImage();
    void coverBlocksTheMouseUntilHidden();
    void menuStylePopupClosesOnAPressOutside();
    void menuStylePopupTakesOnlyGridContent();
    void scrollAreaUsesTheLibraryScrollBars();
};

void FramesTest::showsWholePixelsAtFullScale_data()
{
    QTest::addColumn<int>("width");
    // Widths where dividing by 100 before multiplying would lose the last column.
    for (int iWidth : {29, 57, 58, 113})
        QTest::newRow(qPrintable(QString::number(iWidth))) << iWidth;
}

void FramesTest::showsWholePixelsAtFullScale()
{
    QFETCH(int, width);
    const QImage source = columnRamp(width, 10);
    vorel::DisplayWidget widget(source);
    widget.resize(source.size());
    // With the default scale and a widget as large as the image, every pixel must match, including
    // the last row and column.
    QCOMPARE(shown(widget), source);
}

void FramesTest::lowersTheResolutionButKeepsTheSize()
{
    QWidget parent;
    auto *pWidget = new vorel::DisplayWidget(&parent);
    pWidget->setImage(columnRamp(100, 40));
    pWidget->resize(200, 40);

    // Full resolution, stretched twice as wide: each source column takes two pixels.
    QImage image = shown(*pWidget);
    QCOMPARE(image.size(), QSize(200, 40));
    QCOMPARE(qRed(image.pixel(0, 0)), 0);
    QCOMPARE(qRed(image.pixel(3, 0)), 1);
    QCOMPARE(qGreen(image.pixel(0, 39)), 39);

    // At half resolution every other source column is dropped: four pixels share one colour.
    pWidget->setScale(50);
    image = shown(*pWidget);
    QCOMPARE(image.size(), QSize(200, 40));
    QCOMPARE(image.pixel(0, 0), image.pixel(3, 0));
    QVERIFY(image.pixel(3, 0) != image.pixel(4, 0));
    // Half of 100 columns leaves 50, each four pixels wide. Pixel 199 falls into column 199 / 4 =
    // 49, which was source column 98.
    QCOMPARE(qRed(image.pixel(199, 0)), 98);
    // The height is halved as well: 20 rows on 40 pixels, so pixel rows 0 and 1 share a source
    // row.
    QCOMPARE(image.pixel(0, 0), image.pixel(0, 1));
}

void FramesTest::stretchesToANewSize()
{
    vorel::DisplayWidget widget(columnRamp(10, 10), 100);
    widget.resize(10, 10);
    // Painting at the original size first means that a scaled picture kept from this step would
    // show up after the resize.
    QCOMPARE(shown(widget), columnRamp(10, 10));

    // The aspect ratio is not kept.
    widget.resize(30, 5);
    const QImage image = shown(widget);
    // Ten columns over 30 pixels: 29 / 3 = 9. Ten rows over 5 pixels: pixel row 4 starts at source
    // row 4 * 10 / 5 = 8.
    QCOMPARE(qRed(image.pixel(29, 4)), 9);
    QCOMPARE(qGreen(image.pixel(29, 4)), 8);
}

void FramesTest::drawsNothingWithoutAnImage()
{
    QWidget parent;
    parent.setStyleSheet("background: rgb(1, 2, 3)");
    parent.resize(20, 20);
    auto *pWidget = new vorel::DisplayWidget(&parent);
    pWidget->setGeometry(0, 0, 20, 20);
    // First a valid image at scale 0, then a null image at scale 300: either one alone is enough
    // to draw nothing. The ramp's blue is 128 and the parent's is 3, so a painted image would be
    // noticed.
    pWidget->setScale(0);
    pWidget->setImage(columnRamp(4, 4));
    QCOMPARE(shown(parent).pixel(10, 10), qRgb(1, 2, 3));
    pWidget->setImage(QImage());
    pWidget->setScale(300);
    QCOMPARE(shown(parent).pixel(10, 10), qRgb(1, 2, 3));
}

void FramesTest::coverBlocksTheMouseUntilHidden()
{
    QWidget window;
    window.resize(200, 100);
    // The selector addresses the cover's inner widget by object name, so it has to match that
    // name.
    window.setStyleSheet("#m_cover { background: rgba(0, 0, 0, 128) }");
    auto *pButton = new QPushButton("Record", &window);
    pButton->setGeometry(10, 10, 100, 40);
    // Created after the button and therefore stacked above it.
    auto *pCover = new vorel::CoverWidget(&window);
    pCover->setGeometry(window.rect());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(pButton, &QPushButton::clicked);

    // The point lies within the button. The click goes to the window, since one sent directly to
    // the button would bypass the cover.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {50, 30});
    QCOMPARE(clicks.count(), 0);
    // The inner widget fills the cover and takes its colour from the style sheet.
    QCOMPARE(qAlpha(pCover->grab().toImage().pixel(190, 90)), 128);

    pCover->hide();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {50, 30});
    QCOMPARE(clicks.count(), 1);
}

void FramesTest::menuStylePopupClosesOnAPressOutside()
{
    QWidget window;
    window.resize(300, 200);
    auto *pUnderneath = new QPushButton("Export", &window);
    pUnderneath->setGeometry(200, 150, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy underneathPresses(pUnderneath, &QPushButton::pressed);

    vorel::MenuStyleWidget popup(&window);
    auto *pContent = new QPushButton("Camera 1");
    popup.SetContentWidget(pContent);
    QSignalSpy contentClicks(pContent, &QPushButton::clicked);
    // The popup spans x 10 to 129 and y 10 to 69 of the window, well clear of the button at (200,
    // 150).
    popup.setGeometry(QRect(window.mapToGlobal(QPoint(10, 10)), QSize(120, 60)));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    QTest::mouseClick(pContent, Qt::LeftButton);
    QCOMPARE(contentClicks.count(), 1);
    QVERIFY(popup.isVisible());

    // On the popup itself but beside the content: consumed, the popup stays.
    QMouseEvent pressInside(QEvent::MouseButtonPress, {1, 1}, popup.mapToGlobal(QPoint(1, 1)), Qt::LeftButton,
                            Qt::LeftButton, {});
    QVERIFY(QApplication::sendEvent(&popup, &pressInside));
    QVERIFY(popup.isVisible());

    // Pressed over the button underneath: the popup closes and the press goes no further.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, pUnderneath->geometry().center());
    QTRY_VERIFY(!popup.isVisible());
    // Counts presses rather than clicks, because a press that got through without its release
    // would not show up as a click.
    QCOMPARE(underneathPresses.count(), 0);
}

void FramesTest::menuStylePopupTakesOnlyGridContent()
{
    vorel::MenuStyleWidget popup;
    QCOMPARE(popup.windowType(), Qt::Popup);
    QCOMPARE(popup.frameStyle(), 0);

    // Ignored: the count below includes just the two real widgets. It also shows that a second
    // content widget is added beside the first instead of replacing it.
    popup.SetContentWidget(nullptr);
    auto *pFirst = new QWidget;
    auto *pSecond = new QWidget;
    popup.SetContentWidget(pFirst);
    popup.SetContentWidget(pSecond);
    QCOMPARE(popup.layout()->count(), 2);
    QCOMPARE(pSecond->parentWidget(), &popup);

    // A widget accepts one layout at a time, so the grid has to go before the column layout can be
    // installed.
    delete popup.layout();
    new QVBoxLayout(&popup);
    // Can live on the stack because the popup does not adopt it: without a grid,
    // SetContentWidget() leaves the widget unparented.
    QWidget stray;
    popup.SetContentWidget(&stray);
    QCOMPARE(popup.layout()->count(), 0);
    QCOMPARE(stray.parentWidget(), nullptr);
}

void FramesTest::scrollAreaUsesTheLibraryScrollBars()
{
    vorel::ScrollArea area;
    // The cast gives null for an ordinary QScrollBar, so this checks the type and not just that a
    // bar exists.
    QVERIFY(qobject_cast<vorel::VerScrollBar *>(area.verticalScrollBar()));
    QVERIFY(qobject_cast<vorel::HorScrollBar *>(area.horizontalScrollBar()));
}

HALVEX_TEST_MAIN(FramesTest)
#include "FramesTest.moc"
