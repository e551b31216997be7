#include "Page.h"
#include "SampleData.h"

#include <vorel/Pictures/PicBaseLabel.h>
#include <vorel/Pictures/PictureGroup.h>
#include <vorel/Pictures/PrintCaptureDialog.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace showcase {
namespace {

constexpr int kPrintRole = 1;
constexpr int kExportRole = 2;

void openReport(QWidget *pParent, const QString &strCamera, const QString &strTime, const QString &strPath)
{
    vorel::PrintCaptureDialog dialog(pParent);
    dialog.setName(strCamera);
    dialog.setTime(strTime);
    dialog.setPixmapPath(strPath);
    dialog.loadPrint();
    dialog.exec();
}

QString reportTime(int i)
{
    return sampleNow().addSecs(-i * 733).toString("yyyy-MM-dd hh:mm:ss");
}

} // namespace

/// The captures grouped by camera, and the capture report that a group's Print button opens, in one card that
/// fills the column beside the page's other cards.
void addGroupCards(Page *pPage, int iColumn, const QStringList &captures)
{
    QWidget *pBody = pPage->addCard("Captures grouped by camera", 0, iColumn, 2, 1);
    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->setContentsMargins(6, 4, 6, 2);
    auto *pGroup = new vorel::PictureGroup(nullptr);
    pGroup->Init(26, 112, 70, 8);
    pGroup->setMinimumSize(400, 380);
    QList<vorel::tagTitleBtnInfo> buttons{{kPrintRole, "Print", "Print the selected capture as a report", {}, true},
                                          {kExportRole, "Export", "Export the group's captures", {}, true}};
    pGroup->AddButtoninTitle(&buttons);
    const QList<int> counts{7, 4, 12, 3};
    QStringList titles;
    int iNext = 0;
    for (int i = 0; i < counts.size(); ++i) {
        titles << QString("%1 · %2 captures").arg(cameraName(i)).arg(counts[i]);
        pGroup->AddPicGroup(titles.last(), captures.mid(iNext, counts[i]));
        iNext += counts[i];
    }
    // A camera that is offline cannot export.
    pGroup->UpdateTitleBtn(kExportRole, false, 4);
    auto *pStatus = makeHint("Click a capture, then Print in its group's bar. Double-click a bar to select the "
                             "group.");
    QObject::connect(pGroup, &vorel::PictureGroup::SignalTitleBtnClicked, pStatus, [=](int iRole, uint uGroup) {
        if (iRole != kPrintRole) {
            pStatus->setText(QString("Exporting %1.").arg(titles.value(int(uGroup) - 1)));
            return;
        }
        QList<vorel::PicBaseLabel *> selected;
        pGroup->GetSelectedPics(&selected);
        const QString strPath = selected.isEmpty() ? captures.value(0) : selected.first()->GetPicPath();
        openReport(pGroup->window(), cameraName(int(uGroup) - 1), reportTime(int(uGroup)), strPath);
    });
    pColumn->addWidget(pGroup, 1);
    pColumn->addWidget(pStatus);
    pColumn->addWidget(pPage->addOpener("pictures-print-capture", "Print a capture...", [=] {
        openReport(pGroup->window(), cameraName(2), reportTime(2), captures.value(11));
    }), 0, Qt::AlignLeft);

    pPage->addScene("pictures-groups-folded", [=] {
        pGroup->ShowGroupPage(1);
        pGroup->FoldAllPicList();
        pGroup->ExpandAllPicList();
        pGroup->OnMoveToNext();
    });
}

} // namespace showcase
