/*
 * Tests three labels: one that joins text and punctuation and reports the mouse, one that can be
 * drawn on, and one that shows and picks a colour. Simulated input goes in, and the results are
 * read from signals, counted red pixels or the style sheet. The colour dialog is handled by a
 * callback that is set up before the click that opens it.
 */
#include "Support/Input.h"
#include "Support/Modal.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/ColorLabel.h>
#include <vorel/Controls/EditableLabel.h>
#include <vorel/Controls/Label.h>

#include <QColorDialog>

namespace {

// Counts exact red only, so blended edge pixels of a stroke are left out.
int redPixels(QWidget &widget)
{
    const QImage image = widget.grab().toImage();
    int iCount = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            iCount += image.pixelColor(x, y) == QColor(Qt::red);
    }
    return iCount;
}

QString colorOf(vorel::ColorLabel &label)
{
    // No valid component is -1, so a value that GetColor() fails to fill in shows up in the
    // string.
    int iRed = -1, iGreen = -1, iBlue = -1;
    label.GetColor(iRed, iGreen, iBlue);
    return QString("%1,%2,%3").arg(iRed).arg(iGreen).arg(iBlue);
}

} // namespace

class LabelTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTextAndPunctuationJoined();
    void reportsPressesAndHovering();
    void drawsAndForgetsStrokes();
    void colorLabelBordersInTheInverseColour();
    void colorLabelTakesOnlyAnAcceptedChoice();
};

void LabelTest::showsTextAndPunctuationJoined()
{
    vorel::Label label("Camera");
    QCOMPARE(label.text(), "Camera");
    label.SetPunctuation(":");
    QCOMPARE(label.text(), "Camera:");
    // setProperty() returns true only for a property declared in the class, so this also checks
    // that strText is one.
    QVERIFY(label.setProperty("strText", "Lobby entrance"));
    QCOMPARE(label.text(), "Lobby entrance:");
    QCOMPARE(label.GetText(), "Lobby entrance");
    QCOMPARE(label.property("strPunctuation").toString(), ":");

    // Only the stored parts are joined; a plain setText is not remembered.
    label.setText("Loading...");
    QCOMPARE(label.GetText(), "Lobby entrance");
    label.SetPunctuation("");
    QCOMPARE(label.text(), "Lobby entrance");
}

void LabelTest::reportsPressesAndHovering()
{
    vorel::Label label("Camera");
    support::SignalLog log(&label);

    support::sendEvent(&label, QEvent::Enter);
    QTest::mousePress(&label, Qt::RightButton);
    QTest::mouseRelease(&label, Qt::RightButton);
    support::doubleClick(&label, {3, 3});
    support::sendEvent(&label, QEvent::Leave);
    // The log is compared as one string, so the order counts too: a double click reports its first
    // press before SignalDoubleClicked.
    QCOMPARE(log.take(), "SignalMouseEnter SignalMouseClicked SignalMouseClicked SignalDoubleClicked SignalMouseLeave");
}

void LabelTest::drawsAndForgetsStrokes()
{
    QWidget window;
    vorel::EditableLabel label(&window);
    label.setGeometry(0, 0, 120, 80);
    window.show();
    QCOMPARE(redPixels(label), 0);

    support::sendEvent(&label, QEvent::Enter);
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    support::dragMouse(&label, {10, 10}, {60, 10});
    support::dragMouse(&label, {10, 40}, {10, 70});
    const int iDrawn = redPixels(label);
    // The strokes are 50 and 30 pixels long, about 80 in all; the limit of 70 leaves room for how
    // line ends are drawn.
    QVERIFY2(iDrawn >= 70, qPrintable(QString::number(iDrawn)));

    // Another button draws nothing.
    QTest::mousePress(&label, Qt::RightButton, {}, {100, 50});
    support::moveMouse(&label, {110, 60}, Qt::RightButton);
    QTest::mouseRelease(&label, Qt::RightButton, {}, {110, 60});
    QCOMPARE(redPixels(label), iDrawn);

    // Called by name, so OnPreviewChanged has to stay a slot or be invokable, and a rename fails
    // here at run time rather than at compile time.
    QVERIFY(QMetaObject::invokeMethod(&label, "OnPreviewChanged"));
    QCOMPARE(redPixels(label), 0);
}

void LabelTest::colorLabelBordersInTheInverseColour()
{
    vorel::ColorLabel label;
    QCOMPARE(colorOf(label), "255,255,255");
    QCOMPARE(label.alignment(), Qt::AlignCenter);
    QCOMPARE(label.styleSheet(), "background-color:rgb(255,255,255);border-width:1px;border-style: solid;"
                                 "border-color: rgb(0,0,0);");

    label.SetColor(0, 128, 255);
    QCOMPARE(colorOf(label), "0,128,255");
    // Each border component is 255 minus the background one: 0, 128, 255 becomes 255, 127, 0.
    QCOMPARE(label.styleSheet(), "background-color:rgb(0,128,255);border-width:1px;border-style: solid;"
                                 "border-color: rgb(255,127,0);");
}

void LabelTest::colorLabelTakesOnlyAnAcceptedChoice()
{
    QWidget window;
    vorel::ColorLabel label(&window);
    label.SetColor(10, 20, 30);
    window.show();
    const QString strSheet = label.styleSheet();

    QColor shownColor;
    {
        // Has to exist before the click, since the click does not return until the dialog is
        // closed. The block ends its life before the next handler is set up.
        support::NextModal cancel([&](QWidget *pDialog) {
            shownColor = static_cast<QColorDialog *>(pDialog)->currentColor();
            static_cast<QDialog *>(pDialog)->reject();
        });
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(cancel.wasShown());
    }
    // The dialog must open on the label's current colour, and rejecting it must leave both colour
    // and style sheet alone.
    QCOMPARE(shownColor, QColor(10, 20, 30));
    QCOMPARE(colorOf(label), "10,20,30");
    QCOMPARE(label.styleSheet(), strSheet);

    {
        support::NextModal pick([](QWidget *pDialog) {
            // Picks a colour different from the current one, so that taking it over can be told
            // from doing nothing.
            static_cast<QColorDialog *>(pDialog)->setCurrentColor(QColor(200, 0, 50));
            static_cast<QDialog *>(pDialog)->accept();
        });
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(pick.wasShown());
    }
    QCOMPARE(colorOf(label), "200,0,50");
    // Again 255 minus each part: 200, 0, 50 gives 55, 255, 205.
    QVERIFY(label.styleSheet().contains("border-color: rgb(55,255,205);"));
}

HALVEX_TEST_MAIN(LabelTest)
#include "LabelTest.moc"
