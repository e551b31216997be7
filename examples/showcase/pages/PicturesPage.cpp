/*
 * Shows picture lists, detail frames and single picture tiles, fed with JPEG files that are
 * generated in the temporary folder. capturePaths writes the files on its first call and hands the
 * same list to the cards from then on. The two list cards are each tied to a pager by
 * pairWithPager: the list reports its page count and current page, and the pager's picks turn the
 * list's page. The tile card puts single labels into fixed states and draws on one of them with
 * synthetic mouse events.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/ItemViews/PagerCtrl.h>
#include <vorel/Pictures/EditablePicLabel.h>
#include <vorel/Pictures/PicFrameList.h>
#include <vorel/Pictures/PicLabel.h>
#include <vorel/Pictures/PicLabelList.h>

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace showcase {
namespace {

constexpr int kCaptures = 60;

/// The captures of the sample cameras, written once as JPEG files, as a recorder would leave them.
QStringList capturePaths()
{
    // The lambda runs once, on the first call; later calls return the stored list without touching
    // the disk.
    static const QStringList paths = [] {
        QDir folder(QDir::temp().filePath("halvex-showcase-captures"));
        folder.mkpath(".");
        QStringList written;
        for (int i = 0; i < kCaptures; ++i) {
            const QString strPath = folder.filePath(QString("capture-%1.jpg").arg(i + 1, 3, 10, QChar('0')));
            // A file that already exists is kept, so a change to cameraPicture, the size or the
            // quality shows only after the old files are removed from the folder.
            if (!QFileInfo::exists(strPath))
                cameraPicture(i, QSize(320, 200)).save(strPath, "JPG", 85);
            written << strPath;
        }
        return written;
    }();
    return paths;
}

// Captures lie 517 seconds apart going back in time, so capture 1 is 8 minutes 37 seconds older
// than capture 0. Only the time of day is returned, without a date.
QString captureTime(int i)
{
    return sampleNow().addSecs(-i * 517).toString("hh:mm:ss");
}

/// Hands a list's pages to a pager and the pager's picks back to the list.
void pairWithPager(vorel::PicLabelList *pList, vorel::PagerCtrl *pPager)
{
    QObject::connect(pList, &vorel::PicLabelList::SignalSetPageInfo, pPager, [=](uint uiCount, uint uiCurrent) {
        // The count goes first, so that the current page is picked within the new range and not
        // the old one.
        pPager->SetPageCount(uiCount);
        pPager->ShowSelectedPage(uiCurrent);
    });
    QObject::connect(pPager, &vorel::PagerCtrl::SignalShowPage, pList, &vorel::PicLabelList::OnShowPage);
}

void addPagedCaptures(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Captures, paged to the size of the list", 0, 0, 1, 2);
    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->setContentsMargins(6, 4, 6, 2);

    auto *pList = new vorel::PicLabelList(150, 118);
    pList->setMinimumHeight(280);
    auto *pPager = new vorel::PagerCtrl;
    auto *pStatus = makeHint("Click, Ctrl-click or drag a band to select captures.");
    // Paired before AddPics, so page information sent while the pictures are added already reaches
    // the pager.
    pairWithPager(pList, pPager);

    // The ids are matched to the paths by position: ids[i] is taken as capture i, which was drawn
    // by cameraPicture(i) and so gets cameraName(i). Later calls must use these ids and not the
    // index.
    const QList<unsigned int> ids = pList->AddPics(capturePaths());
    for (int i = 0; i < ids.size(); ++i)
        pList->SetPicText(ids[i], cameraName(i));
    QObject::connect(pList, &vorel::PicLabelList::SignalPicSelectChanged, pStatus, [=] {
        // Asks the list for the total instead of counting signals, so the text stays right when
        // one action selects several captures.
        const int iCount = pList->GetSelectedPicCount();
        pStatus->setText(iCount == 1 ? QString("1 capture selected.") : QString("%1 captures selected.").arg(iCount));
    });
    QObject::connect(pList, &vorel::PicLabelList::SignalLabelDbClicked, pStatus, [=](uint uLsh) {
        pStatus->setText(QString("Opening capture %1 of %2.").arg(uLsh).arg(kCaptures));
    });

    pColumn->addWidget(pList, 1);
    auto *pBar = new QHBoxLayout;
    pBar->addWidget(pStatus, 1);
    pBar->addWidget(pPager);
    pColumn->addLayout(pBar);

    pPage->addScene("pictures-selected", [=] {
        pList->ShowPage(1);
        // Indexes count from 0, so the second and third captures are selected and the third is
        // also ticked.
        pList->SetPicSelected(ids[1], true);
        pList->SetPicSelected(ids[2], true);
        pList->SetCheckBoxVisible(true);
        pList->SetPicChecked(ids[2], true);
        // Set last, because the selection calls above can trigger SignalPicSelectChanged, whose
        // handler writes its own text to this label.
        pStatus->setText("2 captures selected, 1 marked for export.");
    });
    // Goes through the pager instead of the list, so that both show page 2: the list follows by
    // way of SignalShowPage.
    pPage->addScene("pictures-page-2", [=] { pPager->ShowSelectedPage(2); });
}

void addCaptureFrames(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Capture frames with their details", 1, 0);
    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->setContentsMargins(6, 4, 6, 2);

    auto *pFrames = new vorel::PicFrameList(300, 104);
    pFrames->setMinimumHeight(240);
    auto *pPager = new vorel::PagerCtrl;
    auto *pStatus = makeHint("Tick a frame to pick it for the report.");
    // A PicFrameList is accepted here as a PicLabelList, so the same two connections serve both
    // cards.
    pairWithPager(pFrames, pPager);

    const QStringList paths = capturePaths().mid(0, 9);
    const QList<unsigned int> ids = pFrames->AddPics(paths);
    for (int i = 0; i < ids.size(); ++i) {
        pFrames->SetPicTitle(ids[i], cameraName(i));
        // Labels and values are parallel lists: "Address" belongs to the first value and "Time" to
        // the second.
        pFrames->AddRowTexts(ids[i], {"Address", "Time"}, {cameraAddress(i), captureTime(i)});
    }
    QObject::connect(pFrames, &vorel::PicFrameList::SignalPicFrameSelected, pStatus, [=](uint, bool) {
        // The signal's own arguments are ignored; the label shows the total of picked frames, read
        // anew each time.
        pStatus->setText(QString("%1 frames picked for the report.").arg(pFrames->GetSelectedPics().size()));
    });
    pColumn->addWidget(pFrames, 1);
    auto *pBar = new QHBoxLayout;
    pBar->addWidget(pStatus, 1);
    pBar->addWidget(pPager);
    pColumn->addLayout(pBar);
}

// The fixed size also fixes the coordinates that the mouse events in addTileStates rely on. The
// tile is returned as a plain PicLabel, so a caller that needs the derived type keeps its own
// pointer.
vorel::PicLabel *addTile(QHBoxLayout *pRow, vorel::PicLabel *pTile, const QString &strCaption)
{
    auto *pCell = new QVBoxLayout;
    pTile->setFixedSize(136, 106);
    pCell->addWidget(pTile);
    pCell->addWidget(makeHint(strCaption));
    pRow->addLayout(pCell);
    return pTile;
}

void addTileStates(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Tiles in their states", 1, 1);
    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->setContentsMargins(6, 4, 6, 2);
    auto *pRow = new QHBoxLayout;
    const QStringList paths = capturePaths();

    addTile(pRow, new vorel::PicLabel, "No capture yet");
    auto *pSelected = addTile(pRow, new vorel::PicLabel, "Selected, marked");
    pSelected->PutPicture(1, paths[3]);
    pSelected->SetSelected(true);
    pSelected->SetCheckBoxVisible(true);
    pSelected->SetChckBoxState(true);
    auto *pLoading = addTile(pRow, new vorel::PicLabel, "Loading");
    pLoading->SetAnimationState(3);
    auto *pDrawn = new vorel::EditablePicLabel;
    addTile(pRow, pDrawn, "Marked up by hand");
    pDrawn->PutPicture(2, paths[5]);
    // A circled vehicle, drawn as the operator would with the mouse.
    QPoint previous(40, 70);
    auto send = [pDrawn](QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
        // A move names no button as its cause but lists the left one as held; press and release
        // name the left button, and the release lists none as held.
        QMouseEvent event(type, pos, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(pDrawn, &event);
    };
    send(QEvent::MouseButtonPress, previous, Qt::LeftButton);
    for (int iStep = 1; iStep <= 24; ++iStep) {
        const double dAngle = iStep * 3.14159265 / 12;
        // Walks an ellipse around (75, 70) in 24 steps of 15 degrees. Step 12 reaches (110, 70)
        // and step 24 returns to (40, 70), where the press began, so the outline closes. The
        // points stay between x 40 and 110 and y 48 and 92, inside the 136 by 106 tile.
        send(QEvent::MouseMove, QPoint(75 - int(35 * std::cos(dAngle)), 70 - int(22 * std::sin(dAngle))),
             Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, previous, Qt::NoButton);

    // Adding the row to the card's layout is what makes the tiles and captions children of the
    // card; until then they have no parent.
    pColumn->addLayout(pRow);
    pColumn->addStretch();
}

} // namespace

void addGroupCards(Page *pPage, int iRow, const QStringList &captures);

void fillPicturesPage(Page *pPage)
{
    addPagedCaptures(pPage);
    addCaptureFrames(pPage);
    addTileStates(pPage);
    addGroupCards(pPage, 2, capturePaths());
    pPage->grid()->setRowStretch(0, 1);
}

} // namespace showcase
