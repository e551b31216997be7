#include <vorel/Pictures/PrintManager.h>

#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextEdit>

namespace vorel {

PrintManager::PrintManager(QObject *parent)
    : QObject(parent)
{}

PrintManager::~PrintManager()
{
    delete m_pPreview;
}

QPrinter *PrintManager::ensurePrinter()
{
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setFullPage(false);
    }
    return m_pPrinter.get();
}

void PrintManager::Print(QTextEdit *pEdit)
{
    if (!pEdit)
        return;
    QPointer<PrintManager> pSelf(this);
    QPointer<QTextEdit> pGuardedEdit(pEdit);
    // The dialog is the editor's child, so it dies with the editor if the host deletes that during exec().
    QPointer<QPrintDialog> pDialog = new QPrintDialog(ensurePrinter(), pEdit);
    pDialog->setOptions(pDialog->options() | QAbstractPrintDialog::PrintPageRange
                        | QAbstractPrintDialog::PrintCollateCopies);
    const int iResult = pDialog->exec();
    delete pDialog;
    if (iResult == QDialog::Accepted && pSelf && pGuardedEdit)
        pGuardedEdit->print(m_pPrinter.get());
}

void PrintManager::PrintPreview(QTextEdit *pEdit)
{
    if (!pEdit)
        return;
    m_pTextEdit = pEdit;
    m_pPreview = new QPrintPreviewDialog(ensurePrinter());
    QPointer<QPrintPreviewDialog> pDialog = m_pPreview;
    connect(pDialog, &QPrintPreviewDialog::paintRequested, this, &PrintManager::OnPrintPreview);
    pDialog->exec();
    delete pDialog;
}

void PrintManager::OnPrintPreview(QPrinter *pPrint)
{
    // The preview asks again on every zoom or page-setup change; the editor may be gone by then.
    if (m_pTextEdit && pPrint)
        m_pTextEdit->print(pPrint);
}

} // namespace vorel
