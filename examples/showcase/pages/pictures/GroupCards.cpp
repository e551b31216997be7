/*
 * Opens two windows from one card: a gallery of captures grouped by camera, and a report dialog
 * that prints a single capture. The gallery deals one flat list of capture paths out to its
 * groups, and a group's Print button leads to openReport(), which the card's second opener calls
 * directly. Both windows are modal and live on the stack, so each function returns only when its
 * window is closed.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Pictures/PicBaseLabel.h>
#include <vorel/Pictures/PicLabelList.h>
#include <vorel/Pictures/PictureGroup.h>
#include <vorel/Pictures/PrintCaptureDialog.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace showcase {
namespace {

// These ids go into the title buttons and come back as iRole in SignalTitleBtnClicked, which is
// how the handler tells the buttons apart.
constexpr int kPrintRole = 1;
constexpr int kExportRole = 2;

void openReport(QWidget *pParent, const QString &strCamera, const QString &strTime, const QString &strPath)
{
    // The name, time and picture path are set before loadPrint(), and exec() then blocks until the
    // dialog is closed.
    vorel::PrintCaptureDialog dialog(pParent);
    dialog.setName(strCamera);
    dialog.setTime(strTime);
    dialog.setPixmapPath(strPath);
    dialog.loadPrint();
    dialog.exec();
}

QString reportTime(int i)
{
    // Each step goes 733 seconds further back: i = 2 gives 1466 seconds, or 24 minutes 26 seconds
    // before the sample's "now".
    return sampleNow().addSecs(-i * 733).toString("yyyy-MM-dd hh:mm:ss");
}

/// A gallery window of captures grouped by camera; a group's Print button opens the capture report.
void showGroupedCaptures(QWidget *pParent, const QStringList &captures)
{
    QDialog window(pParent);
    window.setWindowTitle("Captures grouped by camera");
    window.resize(780, 600);
    auto *pColumn = new QVBoxLayout(&window);
    auto *pGroup = new vorel::PictureGroup(&window);
    pGroup->Init(26, 112, 70, 8);
    QList<vorel::tagTitleBtnInfo> buttons{
        {kPrintRole, "", "Print the selected capture as a report", QIcon(":/images/pictures/group-print.png"), true},
        {kExportRole, "", "Export the group's captures", QIcon(":/images/pictures/group-export.png"), true}};
    pGroup->AddButtoninTitle(&buttons);
    const QList<int> counts{7, 4, 12, 3, 9};
    QStringList titles;
    // Start of the next group's slice. The third group begins at 7 + 4 = 11 and takes captures 11
    // to 22. mid() returns fewer entries, or none, when the list is too short.
    int iNext = 0;
    for (int i = 0; i < counts.size(); ++i) {
        titles << QString("%1 · %2 captures").arg(cameraName(i)).arg(counts[i]);
        pGroup->AddPicGroup(titles.last(), captures.mid(iNext, counts[i]));
        iNext += counts[i];
    }
    // The fourth camera is offline, so its captures cannot be exported.
    pGroup->UpdateTitleBtn(kExportRole, false, 4);
    pGroup->FoldAllPicList();
    pGroup->ExpandAllPicList();
    auto *pStatus = makeHint("Click a capture, then Print in its group's bar. Double-click a bar to select the "
                             "whole group.");
    // Connected after the loop because the lambda copies the titles and needs all five. Group
    // numbers count from 1, so group 3 uses title 2 and camera 2.
    QObject::connect(pGroup, &vorel::PictureGroup::SignalTitleBtnClicked, pStatus, [=](int iRole, uint uGroup) {
        if (iRole != kPrintRole) {
            pStatus->setText(QString("Exporting %1.").arg(titles.value(int(uGroup) - 1)));
            return;
        }
        QList<vorel::PicBaseLabel *> selected;
        pGroup->GetSelectedPics(&selected);
        // With nothing selected the first capture of the whole list is printed; value(0) gives an
        // empty path if there are no captures at all.
        const QString strPath = selected.isEmpty() ? captures.value(0) : selected.first()->GetPicPath();
        openReport(pGroup->window(), cameraName(int(uGroup) - 1), reportTime(int(uGroup)), strPath);
    });
    pColumn->addWidget(pGroup, 1);
    pColumn->addWidget(pStatus);
    // Shown before exec(), since exec() does not return until the window closes and the selection
    // below has to be made first.
    window.show();
    // The first group's second capture, as an operator would have picked it.
    vorel::PicLabelList *pFirst = nullptr;
    if (pGroup->GetPicListbyLsh(1, &pFirst))
        pFirst->SetPicSelected(2, true);
    window.exec();
}

} // namespace

/// A card that opens the grouped gallery and the capture report.
void addGroupCards(Page *pPage, int iRow, const QStringList &captures)
{
    QWidget *pBody = pPage->addCard("Captures grouped by camera, and the capture report", iRow, 0, 1, 2);
    auto *pRow = new QHBoxLayout(pBody);
    pRow->setContentsMargins(6, 4, 6, 4);
    pRow->addWidget(makeHint("Groups page as one stack under their cameras' bars; the report prints one capture "
                             "with a description the operator types."),
                    1);
    // The lambda holds its own copy of the capture list, so it does not depend on the caller's.
    pRow->addWidget(pPage->addOpener("pictures-groups", "Captures grouped by camera...",
                                     [=] { showGroupedCaptures(pBody->window(), captures); }));
    // Capture 11 is the first of the third group in the gallery, which is why it goes with camera
    // 2. A shorter list yields an empty path.
    pRow->addWidget(pPage->addOpener("pictures-print-capture", "Print a capture...", [=] {
        openReport(pBody->window(), cameraName(2), reportTime(2), captures.value(11));
    }));
}

} // namespace showcase
