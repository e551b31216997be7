/*
 * Hands factories for the dialogs, toasts and progress widgets to a Registration constant. Dialogs
 * that show a picture share one snapshot file, written at its first use into a temporary
 * directory. Toasts cannot be built like the rest, because a static function of their class makes
 * them: sharedToast calls it with an anchor widget and then looks for the result among the
 * children of the host. Entries with a constructor for each case choose between them by the fill
 * flag.
 */
#include "RandomInputFill.h"

#include <vorel/Controls/LineEdit.h>
#include <vorel/Controls/PushButton.h>
#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Dialogs/ChaseDialog.h>
#include <vorel/Dialogs/ChaseImageDialog.h>
#include <vorel/Dialogs/CircleLabel.h>
#include <vorel/Dialogs/InformationDlg.h>
#include <vorel/Dialogs/MovieLabel.h>
#include <vorel/Dialogs/Progress.h>
#include <vorel/Dialogs/ProgressBar.h>
#include <vorel/Dialogs/SnapShotDialog.h>
#include <vorel/Dialogs/SnapshotInfoWnd.h>
#include <vorel/Dialogs/WarningDialog.h>
#include <vorel/Dialogs/WarningDlg.h>

#include <QFormLayout>
#include <QImage>
#include <QTemporaryDir>

using namespace vorel;
using namespace randominput;

namespace {

QImage snapshotImage()
{
    QImage image(64, 48, QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels until it is filled.
    image.fill(Qt::darkCyan);
    return image;
}

/// A snapshot on disk, written once for the whole run.
QString snapshotFile()
{
    // Being static, the directory lasts until the program ends, and its destructor then removes it
    // with the picture inside. Paths given to dialogs stay valid until then.
    static QTemporaryDir dir;
    const QString strPath = dir.filePath("Lobby 2026-12-29 08.15.00.png");
    // The first call writes the file, and later calls find it and return the same path.
    if (!QFile::exists(strPath))
        snapshotImage().save(strPath);
    return strPath;
}

/// The toast is made by its static function; this opens the constructor for the empty case.
class OpenInformationDlg : public InformationDlg
{
public:
    // The subclass also gives these dialogs a type of their own, by which sharedToast tells them
    // from the shared toast.
    explicit OpenInformationDlg(QWidget *pParent)
        : InformationDlg(pParent)
    {}
};

/// The shared toast of the class, shown for a widget inside the host so that the host's window owns it.
template <typename Toast, typename Show>
QWidget *sharedToast(QWidget *pParent, Show show)
{
    // The anchor is a child of the host and is what the static function receives. It must exist
    // before the call and stays in the host afterwards.
    auto *pAnchor = new QWidget(pParent);
    show(pAnchor);
    // Only direct children are searched, so the toast is found when the host itself is its parent.
    for (Toast *pToast : pParent->findChildren<Toast *>(QString(), Qt::FindDirectChildrenOnly)) {
        // A search for InformationDlg also matches its subclass. Without this test, a dialog built
        // for the empty case under the same host could be returned in place of the toast.
        if (!dynamic_cast<OpenInformationDlg *>(pToast))
            return pToast;
    }
    // With no toast found the anchor is returned, so the caller gets a widget and not null.
    return pAnchor;
}

const Registration dialogs({
    filledBy<BaseDialog>("BaseDialog",
                         [](BaseDialog *p) {
                             p->setTitle("Camera settings");
                             // The form is built in full, with its layout and two rows, before the
                             // dialog receives it as its centre.
                             auto *pForm = new QWidget;
                             auto *pLayout = new QFormLayout(pForm);
                             pLayout->addRow("Name", new LineEdit(pForm));
                             pLayout->addRow("Address", new LineEdit(pForm));
                             p->setCenterWidget(pForm);
                             p->setConfirmButtonText("Save");
                             p->addBottomBarButton(new PushButton("Test connection"));
                             p->setConfirmButtonBehavior(false);
                         }),
    {"ChaseDialog",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         if (!bFilled)
             return new ChaseDialog(pParent);
         // The filled case uses the longer constructor with picture and text, which is why this
         // entry is not a filledBy.
         auto *pDialog = new ChaseDialog(pParent, snapshotFile(), "Searching recordings...", true);
         pDialog->OnSetProgressValue(35);
         return pDialog;
     }},
    {"ChaseImageDialog",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         if (!bFilled)
             return new ChaseImageDialog(pParent);
         auto *pDialog = new ChaseImageDialog(pParent, snapshotFile(), "Exporting " + cameraName(2), true, true);
         pDialog->OnSetProgressValue(60);
         return pDialog;
     }},
    filledBy<CircleLabel>("CircleLabel", [](CircleLabel *p) { p->setImage(snapshotImage()); }),
    {"InformationDlg",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         if (!bFilled)
             return new OpenInformationDlg(pParent);
         // Three messages are shown one after another: a plain text, a file path and a warning,
         // with different flags. One widget comes back, the first that matches.
         return sharedToast<InformationDlg>(pParent, [](QWidget *pAnchor) {
             InformationDlg::ShowInformationAtScreenRightBottom("Recording started on " + cameraName(0), pAnchor, false,
                                                                false, false);
             InformationDlg::ShowInformationAtScreenRightBottom(snapshotFile(), pAnchor, true, false, false);
             InformationDlg::ShowInformationAtScreenRightBottom("The password is weak.", pAnchor, false, true, true);
         });
     }},
    plain<MovieLabel>("MovieLabel"),
    filledBy<Progress>("Progress",
                       [](Progress *p) {
                           p->SetProgressText("Exporting " + cameraName(1));
                           // The slot is called by name through the meta-object system. The name
                           // and the float argument must match its declaration, hence 0.42f and
                           // not a double; a mismatch is reported only at run time.
                           QMetaObject::invokeMethod(p, "OnProgressChanged", Q_ARG(float, 0.42f));
                       }),
    filledBy<ProgressBar>("ProgressBar",
                          [](ProgressBar *p) {
                              // fillCommon has no branch for progress bars, so range and value are
                              // set here.
                              p->setRange(0, 100);
                              p->setValue(63);
                          }),
    filledBy<SnapShotDialog>("SnapShotDialog", [](SnapShotDialog *p) { p->SetSnapFile(snapshotFile()); }),
    {"SnapshotInfoWnd",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         // Empty: a snapshot whose file has gone, which shows the stand-in picture.
         const QString strFile = bFilled ? snapshotFile() : snapshotFile() + ".gone";
         // Both cases go through the static function and differ only in the path.
         return sharedToast<SnapshotInfoWnd>(pParent, [strFile](QWidget *pAnchor) {
             SnapshotInfoWnd::ShowInformationAtScreenRightBottom(strFile, pAnchor);
         });
     }},
    {"WarningDialog",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         if (!bFilled)
             return new WarningDialog(pParent);
         // Starts with the error picture and is switched to the tip below, so the filled dialog
         // goes through a change of type after it is built.
         auto *pDialog = new WarningDialog(WarningDialog::PictureError, "The camera does not answer.", pParent);
         pDialog->setPictureTypeImagePath({snapshotFile(), snapshotFile(), snapshotFile()});
         pDialog->setText(WarningDialog::PictureTip, "Check the address of " + cameraName(3));
         return pDialog;
     }},
    {"WarningDlg",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         // The flag doubles as the second constructor argument, so the two cases also differ in
         // how the box is built.
         auto *pBox = new WarningDlg(pParent, bFilled);
         if (bFilled) {
             pBox->setTitle("Delete recordings");
             pBox->setConfirmButtonText("Delete");
         }
         return pBox;
     }},
});

} // namespace
