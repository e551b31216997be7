#include "Support/TestMain.h"

#include <vorel/Windows/TitleLabel.h>
#include <vorel/Windows/TitleWidget.h>

#include <QLabel>

#include <functional>

namespace {

/// The first and last columns that hold a pixel of the colour, as "first-last"; empty if none does.
QString columnsOf(const QImage &image, const std::function<bool(QRgb)> &matches)
{
    int iFirst = -1;
    int iLast = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (matches(image.pixel(x, y))) {
                iFirst = iFirst < 0 ? x : iFirst;
                iLast = x;
                break;
            }
    return iFirst < 0 ? QString() : QString("%1-%2").arg(iFirst).arg(iLast);
}

std::function<bool(QRgb)> is(QRgb color)
{
    return [color](QRgb pixel) { return pixel == color; };
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPixmap filled(QSize size, QColor color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

void paintWhite(QWidget &widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

class TitleWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void placesContentOnTheParentsCentre_data();
    void placesContentOnTheParentsCentre();
    void centresTheTitleOnTheWholeBar();
    void paintsNothingWithoutContent();
    void showsTheIconOnlyWithAPicture();
};

void TitleWidgetTest::placesContentOnTheParentsCentre_data()
{
    QTest::addColumn<QRect>("label");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<QString>("columns");

    // The parent is 400 wide, so its centre is x 199; the picture is 40 wide.
    const Qt::Alignment centre = Qt::AlignCenter;
    QTest::newRow("label across the parent") << QRect(0, 0, 300, 20) << centre << "179-218";
    QTest::newRow("label right of the centre") << QRect(150, 0, 100, 20) << centre << "179-218";
    QTest::newRow("would cross the left edge") << QRect(190, 0, 100, 20) << centre << "190-229";
    QTest::newRow("would cross the right edge") << QRect(100, 0, 110, 20) << centre << "170-209";
    QTest::newRow("centre right of the label") << QRect(0, 0, 150, 20) << centre << "110-149";
    QTest::newRow("wider than the label: cut") << QRect(150, 0, 30, 20) << centre << "150-179";
    QTest::newRow("left-aligned") << QRect(100, 0, 200, 20) << Qt::Alignment(Qt::AlignLeft) << "100-139";
    QTest::newRow("no parent") << QRect(0, 0, 300, 20) << centre << "130-169";
}

void TitleWidgetTest::placesContentOnTheParentsCentre()
{
    QFETCH(QRect, label);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(QString, columns);

    QWidget parent;
    parent.resize(400, 20);
    paintWhite(parent);
    const bool bParentless = QByteArray(QTest::currentDataTag()) == "no parent";
    vorel::TitleLabel title(bParentless ? nullptr : &parent);
    title.setGeometry(label);
    title.setAlignment(alignment);
    title.setPixmap(filled({40, 10}, Qt::red));

    const QImage image = grabbed(bParentless ? static_cast<QWidget &>(title) : parent);
    QCOMPARE(columnsOf(image, is(qRgb(255, 0, 0))), columns);
}

void TitleWidgetTest::centresTheTitleOnTheWholeBar()
{
    vorel::TitleWidget bar;
    paintWhite(bar);
    bar.SetLayoutContentsMargins(0, 0, 0, 0);
    bar.SetLayoutSpacing(4);
    bar.SetTitleIcon(filled({16, 16}, Qt::yellow));
    auto *pButtons = new QWidget;
    pButtons->setFixedSize(180, 24);
    bar.AddWidget(pButtons);
    bar.resize(600, 30);
    bar.SetTitle("Gate");
    QCOMPARE(bar.GetTitle(), "Gate");
    bar.show();

    // The ink of a short title starts and ends about as far from the bar's centre, 299, though the buttons
    // take 180 pixels on the right and the icon only 16 on the left.
    const QStringList columns = columnsOf(grabbed(bar), isInk).split('-');
    QCOMPARE(columns.size(), 2);
    const int iMiddle = (columns[0].toInt() + columns[1].toInt()) / 2;
    QVERIFY2(qAbs(iMiddle - 299) <= 2, qPrintable(columns.join('-')));
    QCOMPARE(bar.findChild<QLabel *>("pTitleLabel")->toolTip(), "Gate");
    QCOMPARE(pButtons->x(), 420);
}

void TitleWidgetTest::paintsNothingWithoutContent()
{
    QWidget parent;
    parent.resize(200, 30);
    paintWhite(parent);
    vorel::TitleLabel title(&parent);
    title.setGeometry(0, 0, 200, 30);
    title.setFrameStyle(QFrame::Box | QFrame::Plain);
    QCOMPARE(columnsOf(grabbed(parent), is(qRgb(0, 0, 0))), "");

    title.SetTitleText("West fence, camera 12");
    QCOMPARE(title.toolTip(), "West fence, camera 12");
    QCOMPARE(title.text(), "");
    // The frame comes back with the title.
    QCOMPARE(columnsOf(grabbed(parent), is(qRgb(0, 0, 0))), "0-199");
}

void TitleWidgetTest::showsTheIconOnlyWithAPicture()
{
    vorel::TitleWidget bar;
    auto *pIcon = bar.findChild<QLabel *>("pIconLabel");
    QVERIFY(pIcon->isHidden());
    bar.SetTitleIcon(filled({16, 16}, Qt::blue));
    QVERIFY(!pIcon->isHidden());
    bar.SetTitleIcon(QPixmap());
    QVERIFY(pIcon->isHidden());
}

HALVEX_TEST_MAIN(TitleWidgetTest)
#include "TitleWidgetTest.moc"
