#include "RandomInputFill.h"

#include <vorel/Pictures/EditablePicLabel.h>
#include <vorel/Pictures/PicBaseLabel.h>
#include <vorel/Pictures/PicFrameList.h>
#include <vorel/Pictures/PicLabel.h>
#include <vorel/Pictures/PicLabelList.h>
#include <vorel/Pictures/PictureFrame.h>
#include <vorel/Pictures/PictureGroup.h>
#include <vorel/Pictures/PrintCaptureDialog.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace vorel;
using namespace randominput;

namespace {

/// Small captures on disk, written once for the whole run: mostly images of a few sizes, one file that is not an
/// image and one path that no longer exists, as a host's store holds after a clean-up.
const QStringList &captures()
{
    static QTemporaryDir dir;
    static QStringList paths;
    if (paths.isEmpty()) {
        for (int i = 0; i < 10; ++i) {
            QImage image(32 + 24 * (i % 3), 24 + 16 * (i % 4), QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 36, 160, 200));
            QPainter painter(&image);
            painter.drawLine(0, 0, image.width(), image.height());
            painter.end();
            paths << dir.filePath(QString("capture %1.png").arg(i));
            image.save(paths.last());
        }
        paths << dir.filePath("broken.jpg");
        QFile broken(paths.last());
        if (broken.open(QIODevice::WriteOnly))
            broken.write("not a picture");
        paths << dir.filePath("deleted.png");
    }
    return paths;
}

QString capture(int i)
{
    return captures().at(i % captures().size());
}

QStringList someCaptures(int iFrom, int iCount)
{
    QStringList list;
    for (int i = 0; i < iCount; ++i)
        list << capture(iFrom + i);
    return list;
}

template <typename Label>
void fillLabel(Label *pLabel)
{
    pLabel->PutPicture(7, capture(2));
    pLabel->SetTips(cameraName(1) + " 08:15:00");
    pLabel->SetCheckBoxVisible(true);
    pLabel->SetChckBoxState(true);
    pLabel->SetSelected(true);
}

void fillList(PicLabelList *pList)
{
    const QList<unsigned int> ids = pList->AddPics(captures() + someCaptures(0, 14));
    QStringList tips;
    for (int i = 0; i < ids.size(); ++i)
        tips << cameraName(i);
    pList->SetLabelTips(tips);
    if (ids.size() > 3)
        pList->SetPicText(ids.at(3), "Plate AB-123-C");
    pList->SetCheckBoxVisible(true);
    // A host that removes a capture when the operator opens it.
    QObject::connect(pList, &PicLabelList::SignalLabelDbClicked, pList, [pList](uint uLsh) { pList->DelPics(uLsh); });
}

const Registration pictures({
    filledBy<PicBaseLabel>("PicBaseLabel",
                           [](PicBaseLabel *p) {
                               p->PutPicture(1, capture(0));
                               p->SetPicTitle(cameraName(0));
                           }),
    filledBy<PicLabel>("PicLabel",
                       [](PicLabel *p) {
                           fillLabel(p);
                           p->SetText("Plate AB-123-C");
                       }),
    filledBy<EditablePicLabel>("EditablePicLabel", [](EditablePicLabel *p) { fillLabel(p); }),
    filledBy<PictureFrame>("PictureFrame",
                           [](PictureFrame *p) {
                               p->PutPicture(3, capture(4));
                               p->SetPicTitle(cameraName(3));
                               p->AddRowTexts({"Time", "Plate", "Speed"}, {"08:15:00", "AB-123-C", "48 km/h"});
                               p->SetCheckBoxVisible(true);
                           }),
    filledBy<PicLabelList>("PicLabelList", fillList),
    {"PicFrameList",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         auto *pList = new PicFrameList(120, 110, pParent);
         if (bFilled) {
             fillList(pList);
             const unsigned int uFirst = pList->GetFirstPicLsh();
             pList->SetPicTitle(uFirst, cameraName(0));
             pList->AddRowTexts(uFirst, {"Time", "Plate"}, {"08:15:00", "AB-123-C"});
             // The plain list pages; this one shows everything on one page.
             pList->SetShowMode(PicLabelList::SinglePageMode);
         }
         return pList;
     }},
    {"PictureGroup",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         auto *pGroup = new PictureGroup(pParent);
         pGroup->Init(28, 96, 72, 6);
         if (bFilled) {
             QList<tagTitleBtnInfo> buttons{{1, "Export", "Export the captures", QIcon(), true},
                                            {2, "Delete", "Delete the group", QIcon(), true}};
             pGroup->AddButtoninTitle(&buttons);
             for (int i = 0; i < 5; ++i)
                 pGroup->AddPicGroup(cameraName(i), someCaptures(i, 2 + 5 * (i % 3)));
             pGroup->AddPicGroup("No captures", {});
             pGroup->UpdateTitleBtn(2, false, 1);
             // The title's delete button removes its own group; a double click on a title folds everything.
             QObject::connect(pGroup, &PictureGroup::SignalTitleBtnClicked, pGroup, [pGroup](int iRole, uint uLsh) {
                 if (iRole == 2)
                     pGroup->DelPicGroup(uLsh);
             });
             QObject::connect(pGroup, &PictureGroup::SignalTitleBarDbClicked, pGroup, &PictureGroup::FoldAllPicList);
         }
         return pGroup;
     }},
    {"PrintCaptureDialog",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         auto *pDialog = new PrintCaptureDialog(pParent);
         if (bFilled) {
             pDialog->setName(cameraName(1));
             pDialog->setTime("2026-12-29 08:15:00");
             pDialog->setPixmapPath(capture(1));
             pDialog->loadPrint();
         }
         return pDialog;
     }},
});

} // namespace
