/*
 * Checks a combo box that opens a file dialog in place of its list: which input opens it, in which
 * folder it starts, and how the chosen paths become items, text and tool tip. showPopup() returns
 * only after the dialog has closed, so each test creates a DialogAnswer first and then triggers
 * the popup. Every test works in its own temporary folder holding three small files.
 */
#include "Support/Modal.h"
#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Controls/PathComboBox.h>

#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Answers the next file dialog as a user would: types the names into its file-name field and accepts, or cancels
// when there are none. Notes where the dialog started.
class DialogAnswer
{
public:
    // The callback keeps this object's address, so the object has to stay in place and alive until
    // the dialog has been answered.
    explicit DialogAnswer(const QString &strTyped)
        : m_modal([this, strTyped](QWidget *pModal) {
            auto *pDialog = qobject_cast<QFileDialog *>(pModal);
            m_strStart = pDialog->directory().absolutePath();
            // Returning here matters: a cancelled dialog must not go on to be filled in and
            // accepted.
            if (strTyped.isEmpty())
                return pDialog->reject();
            // "fileNameEdit" is the object name that Qt's own file dialog gives its name field.
            pDialog->findChild<QLineEdit *>("fileNameEdit")->setText(strTyped);
            static_cast<QDialog *>(pDialog)->accept(); // QFileDialog hides its override
        })
    {}

    bool wasShown() const { return m_modal.wasShown(); }
    const QString &start() const { return m_strStart; }

private:
    // Declared before m_modal, so it exists before the callback that writes to it can be called
    // and outlives it.
    QString m_strStart;
    support::NextModal m_modal;
};

} // namespace

class PathComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensOnlyFromTheArrow();
    void dropsSpaces();
    void takesAFolderWithASlash();
    void takesSeveralFiles();
    void startsWhereThePathIs();
    void showsPathsLiterally();

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
    QString path(const QString &strName) const { return m_pDir->filePath(strName); }
};

void PathComboBoxTest::init()
{
    // QtTest calls init() before every test function. Replacing the pointer deletes the previous
    // folder with its contents.
    m_pDir = std::make_unique<QTemporaryDir>();
    for (const char *szName : {"gate.png", "dock.png", "lobby.png"})
        support::writeFile(path(szName), "png");
}

void PathComboBoxTest::opensOnlyFromTheArrow()
{
    vorel::PathComboBox combo;
    combo.resize(200, 28);
    combo.show();

    {
        // The block ends this unanswered helper before the next one is created, so it cannot take
        // the dialog meant for that one.
        DialogAnswer ignored(path("gate.png"));
        QTest::mousePress(&combo, Qt::LeftButton, {}, {176, 14});
        QTest::mousePress(&combo, Qt::RightButton, {}, {190, 14});
        QVERIFY(!ignored.wasShown());
    }

    DialogAnswer answer(path("gate.png"));
    // One pixel further right than the press that did nothing: in a box 200 wide the arrow begins
    // at x = 177.
    QTest::mousePress(&combo, Qt::LeftButton, {}, {177, 14});
    QVERIFY(answer.wasShown());
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.currentText(), path("gate.png"));
    QCOMPARE(combo.toolTip(), path("gate.png"));
    QCOMPARE(combo.lineEdit()->objectName(), "PathComboBox_LineEdit");
    QVERIFY(combo.lineEdit()->inherits("vorel::MultiStateLineEdit"));
}

void PathComboBoxTest::dropsSpaces()
{
    vorel::PathComboBox combo;
    combo.setEditText("/rec");
    combo.show();
    DialogAnswer none("");
    // The space must neither enter the text nor open the dialog. The letter after it shows that
    // keys do arrive.
    QTest::keyClick(&combo, Qt::Key_Space);
    QTest::keyClick(&combo, Qt::Key_A);
    QVERIFY(!none.wasShown());
    QCOMPARE(combo.currentText(), "/reca");
}

void PathComboBoxTest::takesAFolderWithASlash()
{
    vorel::PathComboBox combo;
    combo.SetFileMode(QFileDialog::Directory);
    combo.SetDirectory(m_pDir->path());
    QDir(m_pDir->path()).mkdir("Recordings");

    DialogAnswer answer(path("Recordings"));
    combo.showPopup();
    QCOMPARE(answer.start(), m_pDir->path());
    // A chosen folder gets a closing slash; a cancelled dialog, as below, leaves the text as it
    // was.
    QCOMPARE(combo.currentText(), path("Recordings") + '/');

    DialogAnswer cancel("");
    combo.showPopup();
    QVERIFY(cancel.wasShown());
    QCOMPARE(combo.currentText(), path("Recordings") + '/');
}

void PathComboBoxTest::takesSeveralFiles()
{
    vorel::PathComboBox combo;
    combo.SetFileMode(QFileDialog::ExistingFiles);
    combo.SetDirectory(m_pDir->path());
    combo.setToolTip("Evidence");

    // Several names are typed as a quoted list, which the dialog resolves against its current
    // folder.
    DialogAnswer answer("\"gate.png\" \"dock.png\" \"lobby.png\"");
    combo.showPopup();
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.itemText(1), path("dock.png"));
    // A tool tip set by the host stays, whereas a box without one showed the chosen path in the
    // first test.
    QCOMPARE(combo.toolTip(), "Evidence");

    DialogAnswer cancel("");
    combo.showPopup();
    QVERIFY(cancel.wasShown());
    QCOMPARE(combo.count(), 3);
}

void PathComboBoxTest::startsWhereThePathIs()
{
    vorel::PathComboBox combo;
    combo.SetDirectory("/");
    QDir(m_pDir->path()).mkdir("Exports");
    // The file does not exist, but its folder does. That folder wins over the one given to
    // SetDirectory().
    combo.setEditText(path("Exports/clip.png"));

    DialogAnswer answer("");
    combo.showPopup();
    QCOMPARE(answer.start(), path("Exports"));
}

void PathComboBoxTest::showsPathsLiterally()
{
    vorel::PathComboBox combo;
    combo.setEditText("/rec/<b>Lobby</b>");
    combo.SetFileMode(QFileDialog::AnyFile);
    // Text that Qt would take for rich text is escaped and wrapped in a paragraph, so the tags
    // appear as typed.
    QCOMPARE(combo.toolTip(), "<p>/rec/&lt;b&gt;Lobby&lt;/b&gt;</p>");

    combo.setEditText("/rec/Lobby & Hall");
    combo.SetFileMode(QFileDialog::AnyFile);
    // An ampersand alone does not make text rich, and escaping it would show the entity to the
    // user.
    QCOMPARE(combo.toolTip(), "/rec/Lobby & Hall");
}

HALVEX_TEST_MAIN(PathComboBoxTest)
#include "PathComboBoxTest.moc"
