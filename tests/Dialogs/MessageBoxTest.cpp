/*
 * Checks the message boxes of WarningDlg: their size, texts, buttons and results, and what happens
 * when the parent is deleted while a box runs. The static calls block until the box ends, so a
 * NextModal handler is set up before each of them; it inspects the running box and ends it. What
 * it sees is copied into local variables, because the box can't be inspected through the call's
 * return value. The last test builds a box directly instead.
 */
#include "Support/Modal.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Dialogs/WarningDlg.h>
#include <vorel/Windows/BaseTitle.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

/// What the box looked like while it ran, and how it was ended.
struct Seen
{
    QSize size;
    QString strText;
    QString strCancel;
    bool bConfirmShown = false;
    // True when the label is at least as large as its size hint and lies wholly inside the box, so
    // that no text is cut off.
    bool bTextWhole = false;
};

Seen look(QWidget *pBox)
{
    const auto *pLabel = pBox->findChild<QLabel *>("m_pInfoLabel");
    // The label may sit in nested widgets, so its corner is translated into the box's coordinates
    // before the two rectangles are compared.
    const QRect onBox(pLabel->mapTo(pBox, QPoint(0, 0)), pLabel->size());
    const QSize hint = pLabel->sizeHint();
    // Seen is filled by position, so these values have to stay in the order of its fields.
    return {pBox->size(), pLabel->text(), pBox->findChild<QPushButton *>("btnCancel")->text(),
            pBox->findChild<QPushButton *>("btnConfirm")->isVisible(),
            pLabel->width() >= hint.width() && pLabel->height() >= hint.height() && pBox->rect().contains(onBox)};
}

// Searches for the common button base class, so one helper reaches the push buttons of the bottom
// bar and the title's close button alike.
void clickChild(QWidget *pBox, const char *szName)
{
    QTest::mouseClick(pBox->findChild<QAbstractButton *>(szName), Qt::LeftButton);
}

} // namespace

class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void sizesToItsText_data();
    void sizesToItsText();
    void joinsTextsIntoLines();
    void confirmationReturnsTheChoice_data();
    void confirmationReturnsTheChoice();
    void survivesTheParentsDeletion();
    void boxWithoutBottomBar();
};

// Only the one-word text is expected to give the smallest box, 302 x 227. The other two must make
// it grow in at least one direction: one by its length, one by its twenty lines.
void MessageBoxTest::sizesToItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("smallest");

    QStringList lines;
    for (int i = 1; i <= 20; ++i)
        lines << QString("Camera %1 at Loading dock lost its video signal").arg(i);
    QTest::newRow("one word") << "Saved" << true;
    QTest::newRow("a long line") << QString("Recording of Main gate stopped: the storage volume is full").repeated(2)
                                 << false;
    QTest::newRow("twenty lines") << lines.join('\n') << false;
}

void MessageBoxTest::sizesToItsText()
{
    QFETCH(QString, text);
    QFETCH(bool, smallest);

    Seen seen;
    // The handler captures by reference, which works because it runs inside the ShowMessageInfo
    // call, while the locals are still alive.
    support::NextModal act([&](QWidget *pBox) {
        seen = look(pBox);
        clickChild(pBox, "btnCancel");
    });
    QCOMPARE(vorel::WarningDlg::ShowMessageInfo("Recording", text, nullptr), int(QDialog::Rejected));
    // Tells a box that never appeared from one that looked wrong; without it the comparisons below
    // could be reading the defaults of Seen.
    QVERIFY(act.wasShown());
    QCOMPARE(seen.strText, text);
    QCOMPARE(seen.strCancel, "Close");
    QVERIFY(!seen.bConfirmShown);
    QVERIFY(seen.bTextWhole);
    if (smallest)
        QCOMPARE(seen.size, QSize(302, 227));
    else
        QVERIFY(seen.size.width() > 302 || seen.size.height() > 227);
}

void MessageBoxTest::joinsTextsIntoLines()
{
    Seen seen;
    support::NextModal act([&](QWidget *pBox) {
        seen = look(pBox);
        clickChild(pBox, "btnClose");
    });
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    vorel::WarningDlg::ShowMessageInfo("Export", QStringList{"a", "b"}, nullptr);
    QCOMPARE(seen.strText, "a\nb");

    // Escape has to end the box as well, or the call below would not return. The icon label must
    // take the picture's own size, 32 x 32.
    support::NextModal withPicture([&](QWidget *pBox) {
        seen.size = pBox->findChild<QLabel *>("m_pIconLabel")->size();
        QTest::keyClick(pBox, Qt::Key_Escape);
    });
    vorel::WarningDlg::ShowMessageInfo("Export", "Done", picture, nullptr);
    QCOMPARE(seen.size, QSize(32, 32));
}

// Pairs each button's object name with the result of the call. Closing by the title counts as a
// refusal, the same as Cancel.
void MessageBoxTest::confirmationReturnsTheChoice_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("expected");

    QTest::newRow("confirm") << QByteArray("btnConfirm") << int(QDialog::Accepted);
    QTest::newRow("cancel") << QByteArray("btnCancel") << int(QDialog::Rejected);
    QTest::newRow("title close") << QByteArray("btnClose") << int(QDialog::Rejected);
}

void MessageBoxTest::confirmationReturnsTheChoice()
{
    QFETCH(QByteArray, button);
    QFETCH(int, expected);

    QString strTitle;
    support::NextModal act([&](QWidget *pBox) {
        // Joins the window title and the title bar's text with a slash, so that one comparison
        // covers both places.
        strTitle = pBox->windowTitle() + '/' + static_cast<vorel::BaseDialog *>(pBox)->baseTitle()->title();
        clickChild(pBox, button);
    });
    QCOMPARE(vorel::WarningDlg::CheckMessageInfo("Delete layout", "Delete the layout \"Lobby 2x2\"?", nullptr),
             expected);
    QCOMPARE(strTitle, "Delete layout/Delete layout");
}

void MessageBoxTest::survivesTheParentsDeletion()
{
    auto *pParent = new QWidget;
    pParent->show();
    // The box is a child of the widget deleted here, so it goes too while the call is still
    // running. The call must still return, with Rejected. The handler frees the parent, so the
    // test must not delete it again.
    support::NextModal act([&](QWidget *) { delete pParent; });
    QCOMPARE(vorel::WarningDlg::CheckMessageInfo("Close", "Close the editor?", pParent), int(QDialog::Rejected));
    QVERIFY(act.wasShown());

    // Repeats the case for the information box, this time with a parent that was never shown.
    auto *pOther = new QWidget;
    support::NextModal again([&](QWidget *) { delete pOther; });
    QCOMPARE(vorel::WarningDlg::ShowMessageInfo("Close", "The editor closes.", pOther), int(QDialog::Rejected));
}

void MessageBoxTest::boxWithoutBottomBar()
{
    vorel::WarningDlg box(nullptr, false);
    box.show();
    QVERIFY(!box.getBottomWidget()->isVisible());
    // The buttons must be disabled as well as out of sight. The title's close button remains as
    // the visible way to end the box.
    QVERIFY(!box.getConfirmButtom()->isEnabled() && !box.getCancelButtom()->isEnabled());
    QVERIFY(box.baseTitle()->closeButtonShow());
    QVERIFY(!box.baseTitle()->minButtonShow());
    QCOMPARE(box.getSetupUiWidget()->objectName(), "WarnDlgClass");
}

HALVEX_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
