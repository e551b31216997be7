/*
 * Builds a page of two cards: a 64-pane wall whose layout is switched through a picker and an
 * editor, and a grid of small walls, one for each supported split type that is not a configurable
 * custom one. Both cards fill their walls from makePanes and leave the arranging to a
 * WidgetLayoutMgr, which managerFor ties to the life of its wall. On the large wall the picker's
 * signals drive the manager and the caption. The scenes replay those same signals and clicks, so
 * they run the code a user would reach.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Common/Paths.h>
#include <vorel/SplitLayout/CustomLayoutEdit.h>
#include <vorel/SplitLayout/SelectCutNum.h>
#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace showcase {

namespace {

using SplitType = vorel::struSplitTypeData::SplitType;

// Sets both the number of panes created for the large wall and the limit passed to the picker, so
// the two change together.
constexpr int kWallPanes = 64;

QStringList layoutFiles()
{
    QStringList files;
    for (const char *szFile : {"StandardWidgetLayout.xml", "WideScreenWidgetLayout.xml", "CustomWidgetLayout.xml"})
        files << vorel::GetTargetPathFile(QString("WidgetLayout/") + szFile);
    return files;
}

/// Keeps a layout manager as long as the widget it arranges.
vorel::WidgetLayoutMgr *managerFor(QWidget *pContainer)
{
    // The holder is a child of the container, so it is destroyed with it, and its destroyed signal
    // drops the manager. The raw pointer returned here must not be used after that.
    auto *pHolder = new QObject(pContainer);
    auto pManager = std::make_shared<vorel::WidgetLayoutMgr>();
    // The lambda's copy is the one that keeps the manager alive once this function returns; it is
    // mutable because it resets its own capture.
    QObject::connect(pHolder, &QObject::destroyed, [pManager]() mutable { pManager.reset(); });
    return pManager.get();
}

/// A pane of the video wall: the camera's picture with its number in the corner.
QWidget *makePane(int iPane, QWidget *pWall, bool bPicture, bool bNumber)
{
    auto *pPane = new QLabel(pWall);
    pPane->setObjectName("splitPane");
    // Without the tiny minimum and the ignored size hints, a pane would insist on its pixmap's
    // size. Eight panes side by side would then ask for 8 x 192 = 1536 pixels, while the wall may
    // be only 640 wide.
    pPane->setMinimumSize(1, 1);
    pPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (bPicture) {
        pPane->setScaledContents(true);
        pPane->setPixmap(QPixmap::fromImage(cameraPicture(iPane, QSize(192, 108))));
        pPane->setToolTip(cameraName(iPane));
    }
    if (bNumber) {
        auto *pNumber = new QLabel(QString::number(iPane + 1), pPane);
        pNumber->setObjectName("splitPaneNumber");
        pNumber->move(2, 2);
    }
    return pPane;
}

// Panes with pictures always get their number. Plain panes get one only up to 25 on a wall, so a
// plain wall of 36 shows none.
QList<QWidget *> makePanes(QWidget *pWall, int iCount, bool bPictures)
{
    QList<QWidget *> panes;
    for (int i = 0; i < iCount; ++i)
        panes << makePane(i, pWall, bPictures, bPictures || iCount <= 25);
    return panes;
}

QString typeCaption(vorel::WidgetLayoutMgr *pManager, SplitType type)
{
    const QString strName = pManager->GetLayoutNameByType(type);
    const int iCount = pManager->GetWndCountByType(type);
    if (vorel::IsConfigurableCustomSplitType(type))
        return QObject::tr("%1 (custom, %2 windows)").arg(strName).arg(iCount);
    return QObject::tr("%1 (type %2, %3 windows)").arg(strName).arg(int(type)).arg(iCount);
}

/// The wall with its Split button: the picker chooses the layout, its Edit button opens the editor.
void addWallCard(Page *pPage)
{
    QWidget *pBody = pPage->addCard(QObject::tr("Video wall"), 0, 0);
    auto *pWall = new QWidget;
    pWall->setObjectName("splitWall");
    pWall->setMinimumSize(640, 360);
    vorel::WidgetLayoutMgr *pManager = managerFor(pWall);
    // All the panes exist from here on, so a later change of type only needs ReDisplay.
    pManager->Init(layoutFiles(), pWall, makePanes(pWall, kWallPanes, true), SplitType(4));

    auto *pSplit = new QToolButton;
    pSplit->setObjectName("splitButton");
    pSplit->setText(QObject::tr("Split"));
    pSplit->setIcon(QIcon("Cut_3_9.png"));
    pSplit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *pCaption = new QLabel(typeCaption(pManager, SplitType(4)));
    pCaption->setObjectName("hint");

    auto *pPicker = new vorel::SelectCutNum(pManager, pSplit);
    pPicker->setObjectName("splitPicker");
    pPicker->UpdatetCustomLayoutBtns();
    pPicker->UpdateBtnText();
    pPicker->SetMaxWndNum(kWallPanes, true);
    // The button's lower left corner, turned into screen coordinates, becomes the picker's
    // position: for a button 30 pixels high that is its local point (0, 30).
    QObject::connect(pSplit, &QToolButton::clicked, pPicker, [pSplit, pPicker] {
        pPicker->move(pSplit->mapToGlobal(QPoint(0, pSplit->height())));
        pPicker->show();
    });
    // The wall is the context object, so the connection ends with it, as does the manager the
    // lambda uses.
    QObject::connect(pPicker, &vorel::SelectCutNum::SignalClickedBtn, pWall, [=](int iType) {
        pPicker->hide();
        pManager->ReDisplay(SplitType(iType));
        pCaption->setText(typeCaption(pManager, SplitType(iType)));
    });
    QObject::connect(pPicker, &vorel::SelectCutNum::SignalClickedEditCustomBtn, pWall, [=] {
        pPicker->hide();
        // The editor lives for this one run; the picker reads what it changed in the file.
        const QPointer<vorel::CustomLayoutEdit> pEditor = new vorel::CustomLayoutEdit(pBody);
        pEditor->exec();
        // If the editor is destroyed while exec runs its event loop, the QPointer turns null and
        // this delete does nothing.
        delete pEditor;
        pPicker->UpdatetCustomLayoutBtns();
        // The custom layout on display may be the one just edited, so it is laid out again. The
        // other types are left as they are.
        if (vorel::IsConfigurableCustomSplitType(pManager->GetSplitType()))
            pManager->ReDisplay(pManager->GetSplitType());
    });

    auto *pBar = new QHBoxLayout;
    pBar->addWidget(pSplit);
    pBar->addWidget(pCaption, 1);
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addLayout(pBar);
    pLayout->addWidget(pWall, 1);
    pLayout->addWidget(makeHint(QObject::tr("64 cameras on one wall. Split picks a standard, wide-screen or custom "
                                            "layout; Edit draws custom ones, which are kept in the layout file.")));

    pPage->addScene("picker", [pSplit] { click(pSplit); });
    pPage->addScene("wide-screen", [pPicker] { Q_EMIT pPicker->SignalClickedBtn(106); });
    pPage->addScene("editor", [pPicker] { Q_EMIT pPicker->SignalClickedEditCustomBtn(); });
    pPage->addScene("add-layout", [pPicker] {
        // Both timers are started before the signal is emitted, because the emit does not return
        // until the editor's exec ends. They fire inside that modal loop.
        QTimer::singleShot(0, pPicker, [] {
            auto *pEditor = QApplication::activeModalWidget();
            if (auto *pAdd = pEditor ? pEditor->findChild<QPushButton *>("m_pBtnAdd") : nullptr)
                click(pAdd);
        });
        QTimer::singleShot(100, pPicker, [] {
            if (auto *pName = QApplication::activeModalWidget()->findChild<QLineEdit *>("m_pNameEdit"))
                pName->setText(QObject::tr("Main gate"));
        });
        Q_EMIT pPicker->SignalClickedEditCustomBtn();
    });
}

/// Every standard and wide-screen type on a small wall of its own.
void addTypesCard(Page *pPage)
{
    QWidget *pBody = pPage->addCard(QObject::tr("Every split type"), 0, 1);
    auto *pGrid = new QGridLayout(pBody);
    pGrid->setSpacing(8);
    // Never shown: this picker only supplies the list of types and goes away when the function
    // returns.
    vorel::SelectCutNum picker(nullptr, nullptr);
    QVector<SplitType> types;
    picker.GetSupportSplitType(types);
    // Counts the walls placed, not the types seen, so a skipped custom type leaves no gap in the
    // grid.
    int iCell = 0;
    for (SplitType type : qAsConst(types)) {
        if (vorel::IsConfigurableCustomSplitType(type))
            continue;
        auto *pWall = new QWidget;
        pWall->setObjectName("splitMiniWall");
        pWall->setFixedSize(112, 63);
        vorel::WidgetLayoutMgr *pManager = managerFor(pWall);
        // The manager has to know the layouts before it can tell how many windows a type has. It
        // therefore starts without panes and gets exactly the right number in the next call.
        pManager->Init(layoutFiles(), pWall, {}, type);
        pManager->ResetWidgets(makePanes(pWall, pManager->GetWndCountByType(type), false), type);
        auto *pCaption = new QLabel(QObject::tr("Type %1, %2").arg(int(type)).arg(pManager->GetWndCountByType(type)));
        pCaption->setObjectName("hint");
        auto *pCell = new QVBoxLayout;
        pCell->setSpacing(2);
        pCell->addWidget(pWall);
        pCell->addWidget(pCaption, 0, Qt::AlignHCenter);
        // Four cells make a row, so iCell 5 lands in row 1, column 1. Adding the cell also gives
        // the wall and its caption their parent.
        pGrid->addLayout(pCell, iCell / 4, iCell % 4);
        ++iCell;
    }
    // rowCount() is one past the last used row, so the stretch goes to an empty row and pushes the
    // walls to the top.
    pGrid->setRowStretch(pGrid->rowCount(), 1);
}

} // namespace

// The change of working directory applies to the whole process and stays in force after the page
// is built.
void fillSplitPage(Page *pPage)
{
    // The picker's icons are bare file names, which resolve against the working directory: they lie beside the
    // program.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    addWallCard(pPage);
    addTypesCard(pPage);
    // Spare width goes to the large wall, as the small ones have a fixed size.
    pPage->grid()->setColumnStretch(0, 1);
}

} // namespace showcase
