/*
 * Hands pictures to the snapshot viewer by SetSnapFile, by drag and drop and through the file
 * dialog, and checks the preview, the path box and the reported paths. Loading happens from the
 * event loop, so the tests wait on SignalPreviewChanged, which a spy records, before they look at
 * a new picture. The picture files are written once for the whole run, while each test gets its
 * own dialog and spy.
 */
#include "Support/Modal.h"
#include "Support/TestMain.h"

#include <vorel/Dialogs/SnapShotDialog.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>

using vorel::SnapShotDialog;

class SnapShotDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void squeezesOnlyWhatDoesNotFit_data();
    void squeezesOnlyWhatDoesNotFit();
    void clearsForWhatIsNoPicture();
    void previewsEachDroppedFileInTurn();
    void opensTheImageFilterFromTheArrow();

private:
    QString picture(const QString &strName, QSize size, QColor colour);
    // This and combo() search by object name on every call, so they follow the dialog of the
    // current test and may be used only between init() and cleanup().
    QLabel *preview() const { return m_pDialog->findChild<QLabel *>("m_pImageLabel"); }
    QComboBox *combo() const { return m_pDialog->findChild<QComboBox *>("m_pPathComboBox"); }

    // Lives as long as the test object, so the pictures made in initTestCase() stay available to
    // every test.
    QTemporaryDir m_dir;
    std::unique_ptr<SnapShotDialog> m_pDialog;
    std::unique_ptr<QSignalSpy> m_pPreviews;
};

QString SnapShotDialogTest::picture(const QString &strName, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString strPath = m_dir.filePath(strName);
    // The file format follows from the suffix of the name, so "dock.bmp" becomes a bitmap and the
    // others PNG files.
    image.save(strPath);
    return strPath;
}

void SnapShotDialogTest::initTestCase()
{
    // The first picture is larger than the 800 x 600 dialog in both directions, and the other two
    // are small enough to be shown unscaled.
    picture("gate-2.png", {1920, 1080}, Qt::darkGreen);
    picture("lobby.png", {100, 100}, Qt::darkBlue);
    picture("dock.bmp", {60, 40}, Qt::darkRed);
}

void SnapShotDialogTest::init()
{
    m_pDialog = std::make_unique<SnapShotDialog>();
    // Connected before a file is set, so the spy can't miss the first preview.
    m_pPreviews = std::make_unique<QSignalSpy>(m_pDialog.get(), &SnapShotDialog::SignalPreviewChanged);
    m_pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDialog.get()));
    QCOMPARE(m_pDialog->size(), QSize(800, 600));
    QCOMPARE(m_pDialog->windowTitle(), "Snapshot");
}

void SnapShotDialogTest::cleanup()
{
    // The spy watches the dialog, so it goes first.
    m_pPreviews.reset();
    m_pDialog.reset();
}

void SnapShotDialogTest::squeezesOnlyWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("larger");

    QTest::newRow("full HD still") << "gate-2.png" << true;
    QTest::newRow("small picture") << "lobby.png" << false;
}

void SnapShotDialogTest::squeezesOnlyWhatDoesNotFit()
{
    QFETCH(QString, name);
    QFETCH(bool, larger);

    const QString strPath = m_dir.filePath(name);
    m_pDialog->SetSnapFile(strPath);
    QCOMPARE(m_pPreviews->count(), 0); // loaded from the event loop
    QTRY_COMPARE(m_pPreviews->count(), 1);
    QCOMPARE(m_pPreviews->first().first().toString(), strPath);
    QCOMPARE(combo()->count(), 1);

    const QSize shown = preview()->pixmap(Qt::ReturnByValue).size();
    // A picture that is too large takes exactly the label's size in both directions, while the
    // small one keeps its 100 x 100 and is not stretched.
    QCOMPARE(shown, larger ? preview()->size() : QSize(100, 100));
    // The label must not have grown to the size of the picture, which would make the comparison
    // above meaningless, nor have collapsed: it stays below 1920 x 1080 but higher than 250.
    QVERIFY(preview()->width() < 1920 && preview()->height() < 1080 && preview()->height() > 250);
}

void SnapShotDialogTest::clearsForWhatIsNoPicture()
{
    // Loads a valid picture first, so that the empty preview below is the result of clearing and
    // not the initial state.
    m_pDialog->SetSnapFile(m_dir.filePath("lobby.png"));
    QTRY_COMPARE(m_pPreviews->count(), 1);

    // Has the suffix of a picture but holds plain text, so the loading itself has to fail. The
    // preview is then cleared and no signal is sent, which keeps the count at 1.
    const QString strText = m_dir.filePath("notes.png");
    QFile file(strText);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("camera list");
    file.close();
    m_pDialog->SetSnapFile(strText);
    QTRY_VERIFY(preview()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(m_pPreviews->count(), 1);
}

void SnapShotDialogTest::previewsEachDroppedFileInTurn()
{
    const QStringList paths = {m_dir.filePath("gate-2.png"), m_dir.filePath("lobby.png"), m_dir.filePath("dock.bmp")};
    // The events only point to this data, so it has to outlive both of them.
    QMimeData files;
    QList<QUrl> urls;
    for (const QString &strPath : paths)
        urls << QUrl::fromLocalFile(strPath);
    files.setUrls(urls);
    const QPoint at = preview()->rect().center();
    // Sent straight to the label in the order of a real drag, first enter and then drop, without
    // using the pointer.
    QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(preview(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(preview(), &drop);

    // Each dropped file is previewed and reported in the order of the list. Only the last one, the
    // 60 x 40 bitmap, stays in the path box and on display.
    QTRY_COMPARE(m_pPreviews->count(), 3);
    QStringList previewed;
    for (const QList<QVariant> &arguments : *m_pPreviews)
        previewed << arguments.first().toString();
    QCOMPARE(previewed, paths);
    QCOMPARE(combo()->count(), 1);
    QCOMPARE(combo()->currentText(), paths.last());
    QCOMPARE(preview()->pixmap(Qt::ReturnByValue).size(), QSize(60, 40));
}

void SnapShotDialogTest::opensTheImageFilterFromTheArrow()
{
    QString strCaption;
    QStringList filters;
    const QString strPath = m_dir.filePath("lobby.png");
    // The press on the arrow opens a modal file dialog and does not return before it ends, so the
    // answer has to be prepared first.
    support::NextModal answer([&](QWidget *pModal) {
        auto *pFiles = qobject_cast<QFileDialog *>(pModal);
        strCaption = pFiles->windowTitle();
        filters = pFiles->nameFilters();
        pFiles->findChild<QLineEdit *>("fileNameEdit")->setText(strPath);
        // accept() is protected in QFileDialog but public in QDialog, so the call goes through the
        // base class; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog *>(pFiles)->accept();
    });
    // Five pixels from the right edge, at half height, the press falls on the arrow and not on the
    // text.
    QTest::mousePress(combo(), Qt::LeftButton, {}, {combo()->width() - 5, combo()->height() / 2});
    QVERIFY(answer.wasShown());
    QCOMPARE(strCaption, "Select File");
    QCOMPARE(filters, QStringList{"Image Files(*.png *.jpg *jpeg *.bmp)"});
    QTRY_COMPARE(m_pPreviews->count(), 1);
    QCOMPARE(m_pPreviews->first().first().toString(), strPath);
}

HALVEX_TEST_MAIN(SnapShotDialogTest)
#include "SnapShotDialogTest.moc"
