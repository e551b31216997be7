/*
 * Shows a toast with a picture of a snapshot file and a link to its folder, and opens the file in
 * a viewer on a double click. It builds on the general toast's widgets and close timer, but
 * bypasses its message pages and keeps a shared instance of its own.
 */
#include <vorel/Dialogs/SnapshotInfoWnd.h>

#include "Dialogs/InformationForm.h"
#include "Dialogs/ToastWindow.h"

#include <vorel/Dialogs/SnapShotDialog.h>

#include <QFile>
#include <QPointer>

namespace vorel {
namespace {

const char *const g_szLinkStyle = "color: rgb(255, 255, 255);";
const char *const g_szMissingPicture = ":images/Import/importStream.png";
// Room that the browser's document margins take from the elided path.
constexpr int kLinkPadding = 8;

} // namespace

SnapshotInfoWnd::SnapshotInfoWnd(QWidget *parent)
    : InformationDlg(parent)
{
    SetPixLabelVisible(true);
    SetTextLabelOpenExternalLinks(true);
    SetPageChangeVisible(false);
}

SnapshotInfoWnd::~SnapshotInfoWnd() = default;

void SnapshotInfoWnd::ShowInformationAtScreenRightBottom(const QString &filePath, QWidget *parent)
{
    static QPointer<SnapshotInfoWnd> pToast;
    QWidget *pOwner = detail::toastOwner(parent);
    if (!pToast) {
        pToast = new SnapshotInfoWnd(pOwner);
        pToast->setAttribute(Qt::WA_DeleteOnClose);
    }
    detail::placeToast(pToast, pOwner, parent);
    pToast->SetFilePath(filePath);
    pToast->show();
    pToast->ReStartTime();
}

void SnapshotInfoWnd::SetFilePath(const QString &strPath)
{
    m_strFilePath = strPath;
    // Only the visible text is elided, while the link is built from the full path. A browser 150
    // pixels wide inside leaves 142 for the text.
    const int iRoom = m_pForm->m_pLabelPath->contentsRect().width() - kLinkPadding;
    const QString strShown = fontMetrics().elidedText(strPath, Qt::ElideRight, iRoom, Qt::TextShowMnemonic);
    m_pForm->m_pLabelPath->setText(detail::folderLink(strPath, strShown, g_szLinkStyle));
    m_pForm->m_pLabelPic->setPixmap(QPixmap(QFile::exists(strPath) ? strPath : QString(g_szMissingPicture)));
}

void SnapshotInfoWnd::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    // One viewer serves all these toasts. Its parent is the toast's owner, not the toast, so it
    // outlives a deleted toast; the pointer turns null when the owner deletes the viewer.
    static QPointer<SnapShotDialog> pViewer;
    if (!pViewer)
        pViewer = new SnapShotDialog(parentWidget());
    pViewer->SetSnapFile(m_strFilePath);
    pViewer->show();
    hide();
    QWidget::mouseDoubleClickEvent(pEvent);
}

} // namespace vorel
