/*
 * Drives the capture print dialog through its editor, its confirm button and the modal print
 * dialogs it opens, and checks the report table, what may be edited in it and what reaches the
 * paper. Tests set the name, time and picture, load the report, then read cells straight from the
 * editor's document. Print dialogs block their caller, so the reaction to one is queued before the
 * click that opens it. Printed output is judged from a PDF file, converted back to text by an
 * outside tool.
 */
#include "Support/TestMain.h"

#include <vorel/Pictures/PrintCaptureDialog.h>
#include <vorel/Pictures/PrintManager.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextTable>
#include <QTimer>

namespace {

QTextEdit *editor(vorel::PrintCaptureDialog &dialog)
{
    return dialog.findChild<QTextEdit *>("m_pTextEdit");
}

// The report is the only frame below the document's root, so anything but exactly one frame gives
// null, as does a frame that is no table. It is looked up on each call because loading builds the
// table anew.
QTextTable *report(vorel::PrintCaptureDialog &dialog)
{
    const QList<QTextFrame *> frames = editor(dialog)->document()->rootFrame()->childFrames();
    return frames.size() == 1 ? qobject_cast<QTextTable *>(frames.first()) : nullptr;
}

// A picture comes out as the object replacement character, and an empty cell as an empty string.
QString cellText(QTextTable *pTable, int iRow, int iColumn)
{
    QTextCursor cursor = pTable->cellAt(iRow, iColumn).firstCursorPosition();
    cursor.setPosition(pTable->cellAt(iRow, iColumn).lastPosition(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

/// Puts the editor's cursor into a cell, or selects from one cell into another.
void placeCursor(vorel::PrintCaptureDialog &dialog, int iRow, int iColumn, int iToRow = -1, int iToColumn = -1)
{
    QTextTable *pTable = report(dialog);
    QTextCursor cursor = pTable->cellAt(iRow, iColumn).firstCursorPosition();
    // The anchor stays in the first cell and the position moves to the second, so the selection
    // spans both. Without a target row the cursor selects nothing.
    if (iToRow >= 0)
        cursor.setPosition(pTable->cellAt(iToRow, iToColumn).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    // The cursor above is a separate copy. The editor notices the move only once it is handed
    // over.
    editor(dialog)->setTextCursor(cursor);
}

/// Acts on the print or preview dialog as soon as it runs modally.
void onNextPrintDialog(std::function<void(QDialog *)> act)
{
    // Must be called before the dialog is opened. The timer fires inside the dialog's own event
    // loop, while the opening call is still blocked, so what act refers to in the caller is still
    // alive. act gets null if no modal dialog is active by then.
    QTimer::singleShot(0, [act] { act(qobject_cast<QDialog *>(QApplication::activeModalWidget())); });
}

// The dash sends the text to standard output. Runs of white space become single spaces, so a line
// break in the layout does not split a phrase that is searched for.
QString pdfText(const QString &strPdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdftotext"), {strPdf, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

class PrintCaptureDialogTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_strPicture;

    // loadPrint comes last, as it builds the table from the values set before it.
    void fill(vorel::PrintCaptureDialog &dialog, const QString &strName = "Gate 3")
    {
        dialog.setName(strName);
        dialog.setTime("2026-03-14 08:15:42");
        dialog.setPixmapPath(m_strPicture);
        dialog.loadPrint();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(QColor(40, 90, 140));
        m_strPicture = m_dir.filePath("capture.png");
        QVERIFY(picture.save(m_strPicture));
    }

    void buildsTheReport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("named camera") << "Gate 3"
                                      << "Gate 3 Capture";
        // The title is the name with " Capture" behind it, so an empty name leaves the leading
        // space.
        QTest::newRow("no name") << ""
                                 << " Capture";
    }

    void buildsTheReport()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        vorel::PrintCaptureDialog dialog(nullptr);
        QCOMPARE(dialog.size(), QSize(650, 580));
        // Setting up the dialog alone does not build a table.
        QVERIFY(!report(dialog));
        fill(dialog, name);

        QTextTable *pTable = report(dialog);
        QVERIFY(pTable);
        QCOMPARE(pTable->rows(), 5);
        QCOMPARE(pTable->columns(), 2);
        QCOMPARE(pTable->cellAt(0, 1).column(), 0); // merged
        QCOMPARE(cellText(pTable, 0, 0), title);
        const QStringList labels{"Capture Time", "Camera Name", "Description Information", "Image Preview"};
        // The description starts empty, and the picture counts as one replacement character.
        const QStringList values{"2026-03-14 08:15:42", name, "", QString(QChar::ObjectReplacementCharacter)};
        for (int iRow = 1; iRow < 5; ++iRow) {
            // Row 0 is the title, so row 3 is compared with labels[2], the description.
            QCOMPARE(cellText(pTable, iRow, 0), labels[iRow - 1]);
            QCOMPARE(cellText(pTable, iRow, 1), values[iRow - 1]);
        }
        QCOMPARE(pTable->cellAt(1, 0).format().background().color(), QColor(242, 242, 242));
        QCOMPARE(pTable->cellAt(0, 0).format().background().color(), QColor(217, 217, 217));
        // At the start of a block the cursor reports the format of the character after it, which
        // here is the picture.
        const QTextImageFormat image = pTable->cellAt(4, 1).firstCursorPosition().charFormat().toImageFormat();
        QCOMPARE(image.name(), m_strPicture);
        // The size is fixed and does not follow the picture: a file of 320 x 180 is shown at 500 x
        // 360.
        QCOMPARE(image.width(), 500.0);
        QCOMPARE(image.height(), 360.0);
        QCOMPARE(pTable->format().columnWidthConstraints().first(), QTextLength(QTextLength::FixedLength, 100));
    }

    void onlyTheDescriptionIsEditable_data()
    {
        // Row and column of the cursor, followed by row and column of the selection's end if there
        // is one.
        QTest::addColumn<QVector<int>>("cells");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("camera name") << QVector<int>{2, 1} << true;
        QTest::newRow("label of the description") << QVector<int>{3, 0} << true;
        QTest::newRow("description") << QVector<int>{3, 1} << false;
        // A selection is editable only if both ends lie in the description. This row leaves it at
        // the end, the next one at the start, since typing would replace text of the cell outside.
        QTest::newRow("description into picture") << QVector<int>{3, 1, 4, 1} << true;
        QTest::newRow("label into description") << QVector<int>{3, 0, 3, 1} << true;
    }

    void onlyTheDescriptionIsEditable()
    {
        QFETCH(QVector<int>, cells);
        QFETCH(bool, readOnly);
        vorel::PrintCaptureDialog dialog(nullptr);
        fill(dialog);
        if (cells.size() == 2)
            placeCursor(dialog, cells[0], cells[1]);
        else
            placeCursor(dialog, cells[0], cells[1], cells[2], cells[3]);
        QCOMPARE(editor(dialog)->isReadOnly(), readOnly);

        QTest::keyClicks(editor(dialog), "x");
        // Shows that the flag has its effect: the key arrives only where the editor is writable.
        QCOMPARE(cellText(report(dialog), 3, 1), readOnly ? QString() : QString("x"));
    }

    void editsStayInTheDescription()
    {
        vorel::PrintCaptureDialog dialog(nullptr);
        fill(dialog);
        QTextEdit *pEdit = editor(dialog);
        placeCursor(dialog, 3, 1);
        QTest::keyClicks(pEdit, "Van at gate");
        QCOMPARE(cellText(report(dialog), 3, 1), QString("Van at gate"));

        // Undo takes back the typing, and nothing of the report.
        for (int i = 0; i < 20; ++i)
            pEdit->undo();
        QCOMPARE(cellText(report(dialog), 3, 1), QString());
        QCOMPARE(cellText(report(dialog), 3, 0), QString("Description Information"));
        QCOMPARE(cellText(report(dialog), 4, 1), QString(QChar::ObjectReplacementCharacter));

        placeCursor(dialog, 3, 1);
        // The cell is empty, so there is no word to delete. The key must not reach back into the
        // label before it.
        QTest::keyClick(pEdit, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(cellText(report(dialog), 3, 0), QString("Description Information"));
        QTest::keyClicks(pEdit, "Van at gate");
        QTest::keyClick(pEdit, Qt::Key_Backspace, Qt::ControlModifier);
        // Inside the text the same key deletes just the last word.
        QCOMPARE(cellText(report(dialog), 3, 1), QString("Van at "));

        // A drop on the capture time is refused; one on the description lands there.
        dialog.show();
        // The drops below are aimed by the cell's place on screen, so the window has to be up
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Sends the whole sequence of enter, move and drop, as a real drag would. The events are
        // delivered at once, so the local mime data outlives them.
        auto drop = [&](int iRow) {
            QMimeData mime;
            mime.setText("dropped");
            // cursorRect gives viewport coordinates, which is why the events go to the viewport
            // and not to the editor.
            const QRect cell = pEdit->cursorRect(report(dialog)->cellAt(iRow, 1).firstCursorPosition());
            QDragEnterEvent enter(cell.center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pEdit->viewport(), &enter);
            QDragMoveEvent move(cell.center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pEdit->viewport(), &move);
            QDropEvent drop(cell.center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pEdit->viewport(), &drop);
        };
        drop(1);
        QCOMPARE(cellText(report(dialog), 1, 1), QString("2026-03-14 08:15:42"));
        placeCursor(dialog, 3, 1);
        drop(3);
        QVERIFY(cellText(report(dialog), 3, 1).contains("dropped"));
    }

    void aColourChangeRebuildsTheReport()
    {
        vorel::PrintCaptureDialog dialog(nullptr);
        fill(dialog);
        placeCursor(dialog, 3, 1);
        QTest::keyClicks(editor(dialog), "typed");
        // Goes through the property by name, as a style sheet would, so it also covers the
        // property's declaration.
        dialog.setProperty("m_colorBackgroundTitle", QColor(200, 30, 30));
        // Without an argument this method reads the colour.
        QCOMPARE(dialog.setTitleBackgroundColor(), QColor(200, 30, 30));
        QCOMPARE(report(dialog)->cellAt(0, 0).format().background().color(), QColor(200, 30, 30));
        // The report is built again from the values that were set, and typed text is not among
        // them.
        QCOMPARE(cellText(report(dialog), 3, 1), QString());
        dialog.setNameBackgroundColor(Qt::yellow);
        QCOMPARE(report(dialog)->cellAt(2, 0).format().background().color(), QColor(Qt::yellow));
    }

    void printsThroughThePrintDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void printsThroughThePrintDialog()
    {
        QFETCH(bool, accept);
        // Without the tool the text of the PDF cannot be read, so the test is skipped and does not
        // fail.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not installed");
        vorel::PrintCaptureDialog dialog(nullptr);
        fill(dialog);
        placeCursor(dialog, 3, 1);
        QTest::keyClicks(editor(dialog), "Courier van");

        const QString strPdf = m_dir.filePath(accept ? "accepted.pdf" : "cancelled.pdf");
        bool bOffered = false;
        onNextPrintDialog([&](QDialog *pDialog) {
            auto *pPrint = qobject_cast<QPrintDialog *>(pDialog);
            QVERIFY(pPrint);
            // Stays false if no print dialog appears, so the check after the click covers that
            // too.
            bOffered = pPrint->testOption(QAbstractPrintDialog::PrintPageRange)
                       && pPrint->testOption(QAbstractPrintDialog::PrintCollateCopies);
            // A file name ending in .pdf makes the printer write a PDF. It is set when cancelling
            // as well, so printing in spite of the cancel would leave a file behind.
            pPrint->printer()->setOutputFileName(strPdf);
            if (accept)
                pPrint->done(QDialog::Accepted);
            else
                pPrint->reject();
        });
        // Returns only after the queued reaction has closed the print dialog.
        dialog.getConfirmButtom()->click();
        QVERIFY(bOffered);
        QCOMPARE(dialog.result(), 0); // Print does not accept the capture dialog
        QCOMPARE(QFile::exists(strPdf), accept);
        if (!accept)
            return;

        QFile pdf(strPdf);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The picture is embedded exactly once.
        QCOMPARE(pdf.readAll().count("/Subtype /Image"), 1);
        const QString strText = pdfText(strPdf);
        // The typed description has to be printed, not just the values set from outside.
        QVERIFY2(strText.contains("Courier van"), qPrintable(strText));
        QVERIFY(strText.contains("2026-03-14 08:15:42"));
    }

    void dialogsShareOnePrintManager()
    {
        // Queues a single reaction, so it has to be called again before every click. Otherwise the
        // print dialog would stay open and block the test.
        auto cancelNextPrint = [] { onNextPrintDialog([](QDialog *pDialog) { pDialog->reject(); }); };
        auto pFirst = std::make_unique<vorel::PrintCaptureDialog>(nullptr);
        vorel::PrintCaptureDialog second(nullptr);
        fill(*pFirst);
        fill(second);
        cancelNextPrint();
        pFirst->getConfirmButtom()->click();
        cancelNextPrint();
        second.getConfirmButtom()->click();
        // The manager becomes a child of the dialog that prints first, and the second dialog uses
        // that same one.
        QCOMPARE(pFirst->findChildren<vorel::PrintManager *>().size(), 1);
        QVERIFY(!second.findChild<vorel::PrintManager *>());

        // Deleting the first dialog deletes the manager with it. The next print then has to create
        // a new one below the second dialog and not use the old pointer.
        pFirst.reset();
        cancelNextPrint();
        second.getConfirmButtom()->click();
        QVERIFY(second.findChild<vorel::PrintManager *>());
    }

    void hostMayDeleteTheDialogWhilePrinting()
    {
        // Created on the heap so that it can be deleted in the middle of its own click. The
        // QPointer turns null when that happens.
        QPointer<vorel::PrintCaptureDialog> pDialog = new vorel::PrintCaptureDialog(nullptr);
        fill(*pDialog);
        // Runs while the dialog's click handler is still waiting for the print dialog. When the
        // wait ends, the handler must not touch its object any more.
        onNextPrintDialog([&](QDialog *) { delete pDialog; });
        pDialog->getConfirmButtom()->click();
        QVERIFY(!pDialog);
    }

    void previewsTheEditor()
    {
        vorel::PrintManager manager(nullptr);
        // Without an editor both calls must return without opening a dialog, as nothing is queued
        // here that would close one.
        manager.Print(nullptr);
        manager.PrintPreview(nullptr);

        vorel::PrintCaptureDialog dialog(nullptr);
        fill(dialog);
        int iPages = 0;
        onNextPrintDialog([&](QDialog *pDialog) {
            QVERIFY(qobject_cast<QPrintPreviewDialog *>(pDialog));
            // Read before closing, since the preview widget belongs to the dialog. The count stays
            // 0 if no preview ever runs.
            iPages = pDialog->findChild<QPrintPreviewWidget *>()->pageCount();
            pDialog->close();
        });
        manager.PrintPreview(editor(dialog));
        QCOMPARE(iPages, 1);
    }
};

HALVEX_TEST_MAIN(PrintCaptureDialogTest)
#include "PrintCaptureDialogTest.moc"
