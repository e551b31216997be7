/*
 * Builds models and rows of camera data and hands factories for the item views, combo boxes and
 * pagers to a Registration constant. Two builders do most of the work: deviceTree makes a
 * checkable hierarchy and cameraTable a flat list whose cells carry editor settings in custom
 * roles. Both take an owner, which is the widget being filled or the view inside it, so a model is
 * deleted together with what shows it. TableWidget has no model handed in and is filled through
 * its own setters instead.
 */
#include "RandomInputFill.h"

#include <vorel/Controls/Label.h>
#include <vorel/Controls/PushButton.h>
#include <vorel/ItemViews/AbstractItemView.h>
#include <vorel/ItemViews/CellListWidget.h>
#include <vorel/ItemViews/ComboBox.h>
#include <vorel/ItemViews/FilterComboBox.h>
#include <vorel/ItemViews/FilterViewContainer.h>
#include <vorel/ItemViews/HeaderView.h>
#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/ListWidget.h>
#include <vorel/ItemViews/LocationComboBox.h>
#include <vorel/ItemViews/LocationViewWidget.h>
#include <vorel/ItemViews/MultiPageTreeView.h>
#include <vorel/ItemViews/MultilevelComboBox.h>
#include <vorel/ItemViews/PageInfo.h>
#include <vorel/ItemViews/PagerCtrl.h>
#include <vorel/ItemViews/StandardItemModel.h>
#include <vorel/ItemViews/TableView.h>
#include <vorel/ItemViews/TableWidget.h>
#include <vorel/ItemViews/TreeView.h>

#include <QDateTime>
#include <QLineEdit>
#include <QPixmap>
#include <QRegExp>
#include <QVBoxLayout>

using namespace vorel;
using namespace randominput;

namespace {

// Called while a widget is being filled and not while the constants are initialised, because a
// QPixmap needs a running QGuiApplication.
QPixmap playPixmap()
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::darkGreen);
    return pixmap;
}

/// The flags of a cell that one press opens for editing.
Qt::ItemFlags editableFlags()
{
    // A checkable flag alone draws no check box in a Qt item view; a cell also needs a check
    // state.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsUserCheckable;
}

/// Sites holding floors holding cameras, every node checkable, owned by `pOwner`.
StandardItemModel *deviceTree(QObject *pOwner)
{
    auto *pModel = new StandardItemModel(pOwner);
    pModel->setHorizontalHeaderLabels({"Device", "Address"});
    // The state is stored as a plain int in the role where Qt looks for it, and the next line
    // marks the same header section as checkable.
    pModel->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    pModel->setHeaderData(0, Qt::Horizontal, true, HeaderCheckableRole);
    static const char *const sites[] = {"North depot", "Harbour office", "Main gate"};
    // Runs on across floors and sites, so the 18 cameras get different names, numbered 1 to 18.
    int iCamera = 0;
    for (const char *szSite : sites) {
        auto *pSite = new QStandardItem(QString::fromLatin1(szSite));
        pSite->setCheckable(true);
        for (int iFloor = 0; iFloor < 2; ++iFloor) {
            auto *pFloor = new QStandardItem(QString("Floor %1").arg(iFloor + 1));
            pFloor->setCheckable(true);
            for (int i = 0; i < 3; ++i, ++iCamera) {
                auto *pCamera = new QStandardItem(cameraName(iCamera));
                pCamera->setCheckable(true);
                // A floor holds three cameras, so the multiples of 3 are the first camera on each
                // floor: 6 of the 18 start checked. Sites and floors get no state here and stay
                // unchecked, which leaves the parents out of step with their children at the
                // start.
                pCamera->setCheckState(iCamera % 3 == 0 ? Qt::Checked : Qt::Unchecked);
                // Camera rows fill both columns, while sites and floors have an item in the first
                // column alone. The address depends on floor and position, so it repeats from site
                // to site.
                pFloor->appendRow({pCamera, new QStandardItem(QString("10.0.%1.%2").arg(iFloor).arg(20 + i))});
            }
            pSite->appendRow(pFloor);
        }
        // The site joins the model after its floors and cameras are in place, so the model reports
        // one inserted row for it.
        pModel->appendRow(pSite);
    }
    return pModel;
}

/// A flat list of cameras whose cells call for every editor and pixmap of the table delegate.
StandardItemModel *cameraTable(QObject *pOwner, int iRows)
{
    // With zero rows the result is a model that has headers but no cells.
    auto *pModel = new StandardItemModel(pOwner);
    pModel->setHorizontalHeaderLabels({"Camera", "Stream", "Installed", "Retention", "Note"});
    pModel->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    pModel->setHeaderData(0, Qt::Horizontal, true, HeaderCheckableRole);
    const QDateTime installed(QDate(2026, 3, 14), QTime(9, 30));
    for (int i = 0; i < iRows; ++i) {
        auto *pName = new QStandardItem(cameraName(i));
        pName->setCheckable(true);
        pName->setData(playPixmap(), FirstPixmapRole);
        pName->setData("Play", FirstPixmapToolTipRole);
        auto *pStream = new QStandardItem(i % 2 ? "Sub stream" : "Main stream");
        // The list offers a third stream that no cell starts with; the cell texts alternate
        // between the first two.
        pStream->setData(QStringList{"Main stream", "Sub stream", "Third stream"}, ComboItemsRole);
        // Flags are cast to int to go into the item's data. The same is done for the other three
        // editable columns.
        pStream->setData(int(editableFlags()), ItemFlagsRole);
        auto *pInstalled = new QStandardItem(installed.addDays(i).toString("yyyy-MM-dd"));
        // The same moment as the text, but as a QDateTime that keeps the time 09:30, which the
        // text leaves out.
        pInstalled->setData(installed.addDays(i), DateEditorRole);
        pInstalled->setData(int(editableFlags()), ItemFlagsRole);
        auto *pRetention = new QStandardItem(QString("%1 days").arg(7 + i));
        // The modulo keeps the day between 1 and 28: row 27 gives the 28th and row 28 starts again
        // at the 1st. Without it the 60 rows of the paged view would run past the end of January
        // and give invalid dates.
        pRetention->setData(QDate(2027, 1, 1 + i % 28), YearMonthDayEditorRole);
        pRetention->setData(int(editableFlags()), ItemFlagsRole);
        // Rows 0, 3, 6 and so on hold markup of 19 characters, which is longer than the limit of
        // 16 set below and contains both characters of the pattern. The other rows hold a text
        // that meets both.
        auto *pNote = new QStandardItem(i % 3 ? "Entrance" : "<i>Night vision</i>");
        pNote->setData(16, MaxLengthRole);
        pNote->setData(QRegExp("[<>]"), RegExpRole);
        pNote->setData(int(editableFlags()), ItemFlagsRole);
        // The background role is set on rows 0, 4, 8 and so on; the others have no value for it.
        if (i % 4 == 0)
            pNote->setData(QColor(250, 230, 200), BackgroundColorRole);
        pModel->appendRow({pName, pStream, pInstalled, pRetention, pNote});
    }
    return pModel;
}

void fillTable(TableWidget *p)
{
    p->SetHeaderLabels({"Camera", "Stream", "Recorded", "Action"});
    p->SetHeaderCheckable(0, true);
    for (int i = 0; i < 12; ++i) {
        // The row number returned by the table is used from here on, not the loop counter.
        const int iRow = p->AddBottomLevelItem();
        p->SetText(iRow, 0, cameraName(i));
        p->SetCheckState(iRow, 0, i % 2 == 0);
        p->SetText(iRow, 1, "Main stream");
        p->SetUserDefineData(iRow, 1, QStringList{"Main stream", "Sub stream"}, ComboItemsRole);
        // Passed as flags here, since this setter takes them directly, unlike the model role in
        // cameraTable.
        p->SetFlags(iRow, 1, editableFlags());
        p->SetText(iRow, 2, "2026-12-29");
        // The counter serves as the minute, 08:00 to 08:11, so it must stay below 60. The cell
        // text shows the date alone.
        p->SetUserDefineData(iRow, 2, QDateTime(QDate(2026, 12, 29), QTime(8, i)), DateEditorRole);
        p->SetFlags(iRow, 2, editableFlags());
        p->SetButtonState(iRow, 3, "Play", playPixmap());
        p->SetMaxLength(iRow, 3, 12);
        p->SetFlags(iRow, 3, editableFlags());
    }
    // Comes after the loop because row 1 must exist. That cell already has a button state from the
    // loop and now gets a real widget too.
    p->SetItemWidget(1, 3, new PushButton("Export"));
}

/// A search box bound to a device tree, which the factory's holder shows below it.
QWidget *searchedTree(QWidget *pParent)
{
    auto *pHolder = new QWidget(pParent);
    auto *pLayout = new QVBoxLayout(pHolder);
    auto *pSearch = new LocationViewWidget(pHolder);
    auto *pTree = new TreeView(pHolder);
    // The tree owns its model, and ExpandAll follows because there is nothing to expand before.
    // The invalid index stands for the root.
    pTree->setModel(deviceTree(pTree));
    pTree->ExpandAll(QModelIndex());
    // Bound before the text is entered, so a search started by the text has a view to work on.
    pSearch->SetView(pTree);
    // The edit field is looked up inside the search widget; if there is none, the text is left
    // out. No node of the tree contains the whole phrase, only its separate words.
    if (auto *pEdit = pSearch->findChild<QLineEdit *>())
        pEdit->setText("Lobby gate");
    pLayout->addWidget(pSearch);
    pLayout->addWidget(pTree);
    return pHolder;
}

QList<QWidget *> cells(int iCount)
{
    QList<QWidget *> widgets;
    for (int i = 0; i < iCount; ++i)
        widgets << new Label(cameraName(i));
    // One edit field follows the labels, so a count of 6 returns 7 widgets, none with a parent
    // yet.
    widgets << new QLineEdit("Lobby entrance");
    return widgets;
}

const Registration itemViews({
    filledBy<AbstractItemView>("AbstractItemView",
                               [](AbstractItemView *p) {
                                   p->setModel(deviceTree(p));
                                   // Follows setModel, since the width is to be taken from the
                                   // contents of that column.
                                   p->SetColumnResizeToContents(0);
                               }),
    filledBy<CellListWidget>("CellListWidget", [](CellListWidget *p) { p->addCells(cells(6), QSize(160, 28)); }),
    filledBy<ComboBox>("ComboBox", [](ComboBox *p) { p->AddItem("Harbour office", "Two floors", 42); }),
    plain<FilterComboBox>("FilterComboBox"),
    {"FilterViewContainer",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         // The tree comes first, without a parent, because the container takes it as a constructor
         // argument. The empty case passes a tree with no model.
         auto *pTree = new TreeView;
         if (bFilled)
             pTree->setModel(deviceTree(pTree));
         return new FilterViewContainer(pTree, bFilled, pParent);
     }},
    {"HeaderView",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         auto *pHeader = new HeaderView(Qt::Horizontal, pParent);
         if (bFilled)
             pHeader->setModel(cameraTable(pHeader, 4));
         return pHeader;
     }},
    filledBy<ListWidget>("ListWidget",
                         [](ListWidget *p) {
                             for (int i = 0; i < 20; ++i)
                                 p->addItem(cameraName(i));
                         }),
    filledBy<LocationComboBox>("LocationComboBox",
                               [](LocationComboBox *p) {
                                   p->SetLocationModel(deviceTree(p));
                                   p->SetViewSize(-1, -1);
                               }),
    {"LocationViewWidget",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         // The filled case returns a holder with the search box and tree inside it; the empty one
         // returns the search box itself.
         return bFilled ? searchedTree(pParent) : new LocationViewWidget(pParent);
     }},
    filledBy<MultiPageTreeView>("MultiPageTreeView",
                                [](MultiPageTreeView *p) {
                                    // Sixty rows, by far the longest table here, so that the view
                                    // has something to split into pages.
                                    p->SetModel(cameraTable(p, 60));
                                    p->SetSortingEnabled(true, Qt::DisplayRole);
                                }),
    filledBy<MultilevelComboBox>("MultilevelComboBox",
                                 [](MultilevelComboBox *p) {
                                     QAbstractItemModel *pModel = deviceTree(p);
                                     p->SetModel(pModel);
                                     // The inner index is the second site and the outer one its
                                     // first child, so "Floor 1" of "Harbour office" becomes
                                     // current. The index must come from the model that was just
                                     // set.
                                     p->SetCurrentIndex(pModel->index(0, 0, pModel->index(1, 0)));
                                 }),
    filledBy<PageInfo>("PageInfo",
                       [](PageInfo *p) {
                           // The count goes in before the selection, and 12 lies within the 34
                           // pages. The pager entry below keeps the same order.
                           p->SetPageInfo(34);
                           p->ShowSelectedPage(12);
                       }),
    filledBy<PagerCtrl>("PagerCtrl",
                        [](PagerCtrl *p) {
                            p->SetPageCount(40);
                            p->ShowSelectedPage(17);
                        }),
    filledBy<TableView>("TableView",
                        [](TableView *p) {
                            p->setModel(cameraTable(p, 15));
                            p->setAlternativeParams(24, QColor(245, 245, 245), Qt::white);
                        }),
    filledBy<TableWidget>("TableWidget", fillTable),
    filledBy<TreeView>("TreeView",
                       [](TreeView *p) {
                           p->setModel(deviceTree(p));
                           p->ExpandAll(QModelIndex());
                       }),
});

} // namespace
