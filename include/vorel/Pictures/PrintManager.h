#pragma once

#include <vorel/Export.h>

#include <QObject>
#include <QPointer>

#include <memory>

class QPrintPreviewDialog;
class QPrinter;
class QTextEdit;

namespace vorel {

/// Prints a text edit's document, or shows a print preview of it, on one high-resolution printer that keeps the
/// user's choices from one print to the next.
///
/// The printer is made at the first print or preview and lives as long as the manager. Without a printer on the
/// system Qt writes a PDF. Both calls block in a modal dialog; the host may delete the editor or the manager
/// meanwhile, and then nothing more is printed. A null editor does nothing.
class HALVEX_EXPORT PrintManager : public QObject
{
    Q_OBJECT

public:
    explicit PrintManager(QObject *parent);
    ~PrintManager() override;

    /// Runs the system print dialog (with a page range and collation) over the editor and prints its document
    /// when the dialog is accepted.
    void Print(QTextEdit *pEdit);
    /// Remembers the editor and runs a modal print preview of it.
    void PrintPreview(QTextEdit *pEdit);

private Q_SLOTS:
    /// Prints the remembered editor's document into the preview's printer.
    void OnPrintPreview(QPrinter *pPrint);

private:
    QPrinter *ensurePrinter();

    std::unique_ptr<QPrinter> m_pPrinter;
    QPointer<QTextEdit> m_pTextEdit;
    // The running preview, closed with the manager because it draws on the manager's printer.
    QPointer<QPrintPreviewDialog> m_pPreview;
};

} // namespace vorel
