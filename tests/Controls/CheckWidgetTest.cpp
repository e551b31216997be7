/*
 * Drives a checkable tile and a check box from the outside and compares what they show and emit.
 * The tile tests reach the inner button and the widget behind it through buttonOf() and backOf(),
 * then click, resize or set values and check signal text, geometry or grabbed pixels. Each of them
 * builds its own tile, so no checked state or picture carries over.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/CheckBox.h>
#include <vorel/Controls/CheckWidget.h>

#include <QToolButton>
#include <QToolTip>

namespace {

// Finds the button by object name, so renaming it makes findChild() return null and the tests that
// use the result crash rather than fail cleanly.
QToolButton *buttonOf(vorel::CheckWidget &tile)
{
    return tile.findChild<QToolButton *>("m_btnClick");
}

QWidget *backOf(vorel::CheckWidget &tile)
{
    return tile.findChild<QWidget *>("m_borderWidget");
}

/// Left half red, right half blue: enough to see whether the picture was stretched.
QImage halvesPicture()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    return image;
}

} // namespace

class CheckWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot to fill the rows for the slot of the same name without the _data
    // suffix.
    void checkBoxShowsItsCustomToolTip_data();
    void checkBoxShowsItsCustomToolTip();
    void tileIsBuiltAsAForm();
    void clickingTogglesAndRelays();
    void setCheckedEmitsNoClick();
    void buttonFollowsTheTileBothWays();
    void pictureIsStretchedOverTheTile();
};

void CheckWidgetTest::checkBoxShowsItsCustomToolTip_data()
{
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("expected");

    QTest::newRow("custom text wins") << "Record on motion only"
                                      << "Record on motion only";
    QTest::newRow("empty custom text") << ""
                                       << "Keep recordings 30 days";
}

void CheckWidgetTest::checkBoxShowsItsCustomToolTip()
{
    QFETCH(QString, custom);
    QFETCH(QString, expected);

    vorel::CheckBox box("Motion recording");
    box.setToolTip("Keep recordings 30 days");
    box.setCustomToolTip(custom);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // Sending the help event directly avoids waiting for the hover delay; the local and global
    // positions must name the same point.
    QHelpEvent event(QEvent::ToolTip, {5, 5}, box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &event);
    QTRY_COMPARE(QToolTip::text(), expected);
    // Hides the tip so that the next row cannot pass on text left over from this one.
    QToolTip::hideText();
}

void CheckWidgetTest::tileIsBuiltAsAForm()
{
    vorel::CheckWidget tile;
    QCOMPARE(tile.objectName(), "CheckWidget");
    QCOMPARE(tile.windowTitle(), "CheckWidget");
    QCOMPARE(tile.size(), QSize(400, 300));
    QVERIFY(tile.isCheckable());
    QVERIFY(!tile.isChecked());
    QCOMPARE(buttonOf(tile)->parentWidget(), backOf(tile));
    QVERIFY(tile.findChild<QLayout *>("verticalLayout_2"));
    QVERIFY(tile.findChild<QLayout *>("m_borderLayout"));
}

void CheckWidgetTest::clickingTogglesAndRelays()
{
    vorel::CheckWidget tile;
    tile.show();
    support::SignalLog log(&tile);

    QTest::mouseClick(buttonOf(tile), Qt::LeftButton);
    QCOMPARE(log.take(), "pressed released clicked(true)");
    QVERIFY(tile.isChecked());

    QTest::mouseClick(buttonOf(tile), Qt::LeftButton);
    QCOMPARE(log.take(), "pressed released clicked(false)");
    QVERIFY(!tile.isChecked());
}

void CheckWidgetTest::setCheckedEmitsNoClick()
{
    vorel::CheckWidget tile;
    support::SignalLog log(&tile);

    tile.setChecked(true);
    QVERIFY(tile.isChecked());
    QCOMPARE(log.take(), "");
}

void CheckWidgetTest::buttonFollowsTheTileBothWays()
{
    vorel::CheckWidget tile;
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));

    // The sizes shrink, grow and shrink again, so a button that only ever grows with the tile
    // would fail at 60 x 40.
    for (const QSize size : {QSize(120, 80), QSize(400, 300), QSize(60, 40)}) {
        tile.resize(size);
        QCOMPARE(buttonOf(tile)->geometry(), QRect(QPoint(0, 0), size));
        QCOMPARE(backOf(tile)->size(), size);
    }
}

void CheckWidgetTest::pictureIsStretchedOverTheTile()
{
    vorel::CheckWidget tile;
    // The button covers the whole tile, so it has to be transparent for the picture to show in the
    // grab.
    tile.setStyleSheet("#m_btnClick { background: transparent; border: none; }");
    tile.resize(120, 80);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    // Taken after the style sheet and size are set, so the later comparison differs only by the
    // picture.
    const QImage bare = tile.grab().toImage();

    tile.setBackgroundImage(halvesPicture());
    const QImage picture = tile.grab().toImage();
    // Two source pixels over 120 columns give 60 each: x = 59 is the last red column and x = 60
    // the first blue one, with no blending between. Keeping the 2:1 shape would fill only 60 of
    // the 80 rows, so the points near the top and bottom edges would miss it.
    QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(picture.pixelColor(59, 78), QColor(Qt::red));
    QCOMPARE(picture.pixelColor(60, 1), QColor(Qt::blue));
    QCOMPARE(picture.pixelColor(119, 79), QColor(Qt::blue));

    // An empty image clears the picture again, quietly.
    tile.setBackgroundImage(QImage());
    QCOMPARE(tile.grab().toImage(), bare);
}

HALVEX_TEST_MAIN(CheckWidgetTest)
#include "CheckWidgetTest.moc"
