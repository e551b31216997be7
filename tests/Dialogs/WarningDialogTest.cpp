/*
 * Runs real warning popups, mostly through the blocking static calls, and checks what they show,
 * when they end and how they mark the caller's input field. Such a call returns after its popup
 * has ended, so a support::NextModal is set up before it, and its callback inspects, closes or
 * destroys widgets while the popup is up. What the callback sees goes into local variables that
 * are compared afterwards. Solid-colour pictures written once in initTestCase let one pixel tell
 * which picture type was applied. The later tests delete widgets in the middle of a call and check
 * that it still finishes.
 */
#include "Support/Modal.h"
#include "Support/TestMain.h"

#include <vorel/Controls/MultiStateLineEdit.h>
#include <vorel/Dialogs/WarningDialog.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using vorel::MultiStateLineEdit;
using vorel::WarningDialog;

namespace {

// One pixel is enough because each test picture is a single solid colour, which scaling does not
// change. A label without a picture gives an invalid QColor, equal to a default-built one, so "no
// picture" can be compared like a colour.
QColor pictureColour(const QLabel *pLabel)
{
    const QPixmap picture = pLabel->pixmap(Qt::ReturnByValue);
    return picture.isNull() ? QColor() : picture.toImage().pixelColor(0, 0);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with a partner named _data runs once for
// each row the partner adds. Q_OBJECT inside a .cpp file is why the generated .moc file has to be
// included after the class.
class WarningDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closesItselfAtThePosition();
    void closeButtonEndsThePopup();
    void marksTheCallersField_data();
    void marksTheCallersField();
    void keepsThePictureOfATypeWithoutPath();
    void survivesItsParentDeletedWhileRunning();
    void closeButtonSurvivesASlotThatDeletes_data();
    void closeButtonSurvivesASlotThatDeletes();
    void markingTheFieldSurvivesASlotThatDeletes_data();
    void markingTheFieldSurvivesASlotThatDeletes();

private:
    // Removes its directory when the test object is destroyed, so the picture paths stay valid
    // through all the tests.
    QTemporaryDir m_dir;
    QStringList m_paths; // red, green, blue pictures for normal, tip, error
};

void WarningDialogTest::initTestCase()
{
    // The order is that of the picture types: the index in this list is the type's number, so type
    // 2 (error) finds the blue type2.png.
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < colours.size(); ++i) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colours.at(i));
        m_paths << m_dir.filePath(QString("type%1.png").arg(i));
        QVERIFY(image.save(m_paths.last()));
    }
}

void WarningDialogTest::closesItselfAtThePosition()
{
    QPoint shownAt;
    QString strShownText;
    int iCloseSignals = 0;
    // The popup is read from inside the callback, while showWarningDialog is still blocking, and
    // only plain copies leave it.
    support::NextModal look([&](QWidget *pModal) {
        shownAt = pModal->pos();
        strShownText = pModal->findChild<QLabel *>("m_labelWarnText")->text();
        QVERIFY(pModal->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(pModal->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(pModal->size(), QSize(310, 120));
        QObject::connect(static_cast<WarningDialog *>(pModal), &WarningDialog::signalWarnClose,
                         [&] { ++iCloseSignals; });
    });
    QElapsedTimer clock;
    clock.start();
    const int iResult =
        WarningDialog::showWarningDialog(QPoint(120, 90), WarningDialog::PictureTip, "Camera Gate 2 is offline",
                                         nullptr, nullptr, nullptr, m_paths, QSize());
    QVERIFY(look.wasShown());
    QCOMPARE(iResult, int(QDialog::Rejected));
    // No duration is passed, so the popup runs for its default time. The check is a lower bound
    // only, which a slow machine cannot break.
    QVERIFY(clock.elapsed() >= 1900);
    QCOMPARE(shownAt, QPoint(120, 90));
    QCOMPARE(strShownText, "Camera Gate 2 is offline");
    // Running out of time and clicking the button both return Rejected. The signal is what tells
    // them apart: it stays silent here and fires once in closeButtonEndsThePopup.
    QCOMPARE(iCloseSignals, 0);
}

void WarningDialogTest::closeButtonEndsThePopup()
{
    int iCloseSignals = 0;
    support::NextModal click([&](QWidget *pModal) {
        QObject::connect(static_cast<WarningDialog *>(pModal), &WarningDialog::signalWarnClose,
                         [&] { ++iCloseSignals; });
        QTest::mouseClick(pModal->findChild<QPushButton *>("m_btnClose"), Qt::LeftButton);
    });
    QElapsedTimer clock;
    clock.start();
    // The long duration rules out a timeout: an end before 30000 ms can only come from the click.
    const int iResult = WarningDialog::showWarningDialog(60000, WarningDialog::PictureNormal, "Saved", nullptr, nullptr,
                                                         nullptr, m_paths, QSize());
    QCOMPARE(iResult, int(QDialog::Rejected));
    QCOMPARE(iCloseSignals, 1);
    QVERIFY(clock.elapsed() < 30000);
}

void WarningDialogTest::marksTheCallersField_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pathCount");
    QTest::addColumn<bool>("withLabel");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("labelColour");
    QTest::addColumn<QColor>("popupColour");

    // An invalid colour, which is what pictureColour returns for a label without a picture.
    const QColor none;
    QTest::newRow("error") << 2 << 3 << true << "Error" << QColor(Qt::blue) << QColor(Qt::blue);
    QTest::newRow("tip") << 1 << 3 << true << "Tip" << QColor(Qt::green) << QColor(Qt::green);
    QTest::newRow("normal leaves the state") << 0 << 3 << true << "Normal" << QColor(Qt::red) << QColor(Qt::red);
    // The edit is marked only together with a label: with a null label it stays Normal even for an
    // error, while the popup still shows its blue picture.
    QTest::newRow("no label, edit untouched") << 2 << 3 << false << "Normal" << none << QColor(Qt::blue);
    // Two paths cover types 0 and 1, so type 2 has none. The state still becomes Error, but both
    // the field's label and the popup stay without a picture.
    QTest::newRow("type without a path") << 2 << 2 << true << "Error" << none << none;
}

void WarningDialogTest::marksTheCallersField()
{
    QFETCH(int, type);
    QFETCH(int, pathCount);
    QFETCH(bool, withLabel);
    QFETCH(QString, state);
    QFETCH(QColor, labelColour);
    QFETCH(QColor, popupColour);

    QWidget form;
    auto *pEdit = new MultiStateLineEdit(&form);
    auto *pLabel = new QLabel(&form);
    // Differs from the 8x8 source picture, so the size check below proves that the picture was
    // scaled to the label.
    pLabel->resize(20, 16);
    QColor shownColour;
    support::NextModal look([&](QWidget *pModal) {
        shownColour = pictureColour(pModal->findChild<QLabel *>("m_labelWarnPicture"));
        pModal->close();
    });
    WarningDialog::showWarningDialog(1000, WarningDialog::PictureType(type), "Port must be 1 to 65535", &form, pEdit,
                                     withLabel ? pLabel : nullptr, m_paths.mid(0, pathCount), QSize());

    QCOMPARE(pEdit->property("state").toString(), state);
    QCOMPARE(pictureColour(pLabel), labelColour);
    // Without a picture the pixmap is null and has no size to compare.
    if (labelColour.isValid())
        QCOMPARE(pLabel->pixmap(Qt::ReturnByValue).size(), QSize(20, 16));
    QCOMPARE(shownColour, popupColour);
}

void WarningDialogTest::keepsThePictureOfATypeWithoutPath()
{
    WarningDialog dialog(WarningDialog::PictureNormal, "first", nullptr);
    // Sets the path of type 2 alone. The two-entry list after it replaces types 0 and 1 and must
    // not clear this one.
    dialog.setPictureTypeImagePath(WarningDialog::PictureError, m_paths.at(2));
    dialog.setPictureTypeImagePath({m_paths.at(0), m_paths.at(1)}); // error keeps its path: the list is too short
    QCOMPARE(dialog.getPictureTypeImagePath(WarningDialog::PictureError), m_paths.at(2));

    auto *pPicture = dialog.findChild<QLabel *>("m_labelWarnPicture");
    // Changing the type at run time loads that type's picture, here blue and enlarged from 8x8 to
    // 32x32.
    dialog.setText(WarningDialog::PictureError, "second");
    QCOMPARE(pictureColour(pPicture), QColor(Qt::blue));
    QCOMPARE(pPicture->pixmap(Qt::ReturnByValue).size(), QSize(32, 32));

    WarningDialog fresh(nullptr);
    QCOMPARE(fresh.getPictureTypeImagePath(WarningDialog::PictureTip), QString());
    fresh.setText(WarningDialog::PictureTip, "third");
    QCOMPARE(pictureColour(fresh.findChild<QLabel *>("m_labelWarnPicture")), QColor());
}

void WarningDialogTest::survivesItsParentDeletedWhileRunning()
{
    auto *pHost = new QWidget;
    pHost->show();
    // The popup is a child of pHost, so this destroys it while its own call is still running. The
    // call must come back with Rejected without touching the popup again.
    support::NextModal deleteHost([&](QWidget *) { delete pHost; });
    const int iResult =
        WarningDialog::showBigWarningDialog(WarningDialog::PictureError, "Disk full", pHost, nullptr, nullptr, m_paths);
    QVERIFY(deleteHost.wasShown());
    QCOMPARE(iResult, int(QDialog::Rejected));
    // Carries out pending deleteLater requests now, so a second deletion of the popup would show
    // up in this test and not in a later one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WarningDialogTest::closeButtonSurvivesASlotThatDeletes_data()
{
    QTest::addColumn<bool>("deleteParent");
    QTest::newRow("the popup") << false;
    QTest::newRow("its parent") << true;
}

void WarningDialogTest::closeButtonSurvivesASlotThatDeletes()
{
    QFETCH(bool, deleteParent);

    auto *pHost = new QWidget;
    // Becomes null if the slot deletes the host, so the delete at the end frees the host in the
    // first row and does nothing in the second.
    const QPointer<QWidget> pHostLeft(pHost);
    auto *pPopup = new WarningDialog(60000, pHost);
    pHost->show();
    pPopup->show();
    QPointer<QWidget> pDoomed = deleteParent ? pHost : static_cast<QWidget *>(pPopup);
    // finished is emitted while the button click is still being handled, so the popup dies inside
    // its own handler, either directly or as a child of pHost.
    connect(pPopup, &QDialog::finished, pHost, [&pDoomed] { delete pDoomed; });
    int iCloseSignals = 0;
    connect(pPopup, &WarningDialog::signalWarnClose, [&] { ++iCloseSignals; });

    QTest::mouseClick(pPopup->findChild<QPushButton *>("m_btnClose"), Qt::LeftButton);
    QVERIFY(!pDoomed);
    // signalWarnClose would come after finished, and by then the popup is gone, so it must not be
    // emitted. pPopup is dangling from the click on, in both rows.
    QCOMPARE(iCloseSignals, 0);
    delete pHostLeft;
}

void WarningDialogTest::markingTheFieldSurvivesASlotThatDeletes_data()
{
    QTest::addColumn<bool>("deleteForm");
    QTest::addColumn<int>("expectedPopups");
    // Losing the label does not stop the popup, but losing the popup's parent does: no popup is
    // shown and the result is still Rejected.
    QTest::newRow("the label") << false << 1;
    QTest::newRow("the popup's parent") << true << 0;
}

// The field reports its new state before the popup runs.
void WarningDialogTest::markingTheFieldSurvivesASlotThatDeletes()
{
    QFETCH(bool, deleteForm);
    QFETCH(int, expectedPopups);

    QWidget host;
    auto *pForm = new QWidget(&host);
    // A child of host and not of pForm, so the edit outlives the deletion and its state can be
    // checked at the end.
    auto *pEdit = new MultiStateLineEdit(&host);
    QPointer<QWidget> pDoomed = deleteForm ? pForm : static_cast<QWidget *>(new QLabel(&host));
    // In the parent row the label belongs to the form, so one delete takes away both pointers that
    // showWarningDialog was given.
    auto *pLabel = deleteForm ? new QLabel(pForm) : static_cast<QLabel *>(pDoomed.data());
    host.show();
    // Fires while showWarningDialog is marking the field, so the label or the parent vanishes
    // between two steps of that call.
    connect(pEdit, &MultiStateLineEdit::stateChanged, &host, [&pDoomed] { delete pDoomed; });
    int iPopups = 0;
    support::NextModal close([&](QWidget *pModal) {
        ++iPopups;
        pModal->close();
    });

    const int iResult = WarningDialog::showWarningDialog(WarningDialog::PictureError, "Port must be 1 to 65535", pForm,
                                                         pEdit, pLabel, m_paths, QSize());
    QCOMPARE(iResult, int(QDialog::Rejected));
    QVERIFY(!pDoomed);
    QCOMPARE(pEdit->property("state").toString(), "Error");
    QTRY_COMPARE(iPopups, expectedPopups);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HALVEX_TEST_MAIN(WarningDialogTest)
#include "WarningDialogTest.moc"
