/*
 * Shows the library's combo boxes and its tree search, each in a card with sample data and a hint.
 * Cards that show a tree fill a model of sites and cameras first and then hand it to the widget.
 * Most cards also register scenes: small functions, run later for screenshots, that open a popup
 * or type a search as a user would. Since they run after the card's function has returned, they
 * capture widget pointers by value.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/ItemViews/ComboBox.h>
#include <vorel/ItemViews/FilterComboBox.h>
#include <vorel/ItemViews/LocationComboBox.h>
#include <vorel/ItemViews/LocationViewWidget.h>
#include <vorel/ItemViews/MultilevelComboBox.h>
#include <vorel/ItemViews/StandardItemModel.h>
#include <vorel/ItemViews/TreeView.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace showcase {
namespace {

// The host's own role: a camera that is offline carries it, and searches do not land on it.
constexpr int kOfflineRole = Qt::UserRole + 500;

// The order must match the icon list in node(), which is indexed by these values.
enum class Node { Site, Building, Floor, Camera, OfflineCamera };

// Makes an item without a parent; the caller must append it to another item or to a model, which
// then owns it.
QStandardItem *node(Node kind, const QString &strText)
{
    static const char *const icons[] = {"site", "building", "floor", "camera", "camera-offline"};
    auto *pItem = new QStandardItem(QIcon(QString(":/images/combos/%1.png").arg(icons[int(kind)])), strText);
    pItem->setEditable(false);
    // Only offline cameras carry the role at all, so its mere presence tells them apart.
    if (kind == Node::OfflineCamera) {
        pItem->setData(true, kOfflineRole);
        pItem->setToolTip(QObject::tr("%1 is offline").arg(strText));
    }
    return pItem;
}

/// Sites with their cameras, every fifth one offline.
void fillSites(QStandardItemModel *pModel, int iSites, int iCamerasPerSite)
{
    // Counts on across sites, so that names do not start over at each one. With three cameras per
    // site, the first offline one is index 4, "East fence", the second camera of the second site.
    int iCamera = 0;
    // Asking for more sites than there are yields all of them, since mid() stops at the end.
    for (const QString &strSite : siteNames().mid(0, iSites)) {
        QStandardItem *pSite = node(Node::Site, strSite);
        for (int i = 0; i < iCamerasPerSite; ++i, ++iCamera)
            pSite->appendRow(node(iCamera % 5 == 4 ? Node::OfflineCamera : Node::Camera, cameraName(iCamera)));
        pModel->appendRow(pSite);
    }
}

/// Site > building > floor > camera, as a large installation is organised.
void fillBuildings(QStandardItemModel *pModel)
{
    const QStringList buildings = {"Warehouse A", "Warehouse B", "Office block"};
    const QStringList floors = {"Ground floor", "First floor"};
    int iCamera = 0;
    for (int iSite = 0; iSite < 2; ++iSite) {
        QStandardItem *pSite = node(Node::Site, siteNames()[iSite]);
        // The first site gets both warehouses and the second the office block. That makes 3
        // buildings * 2 floors * 2 cameras = 12, few enough for every name to be used without a
        // number.
        for (const QString &strBuilding : iSite == 0 ? buildings.mid(0, 2) : buildings.mid(2)) {
            QStandardItem *pBuilding = node(Node::Building, strBuilding);
            for (const QString &strFloor : floors) {
                QStandardItem *pFloor = node(Node::Floor, strFloor);
                for (int i = 0; i < 2; ++i)
                    pFloor->appendRow(node(Node::Camera, cameraName(iCamera++)));
                pBuilding->appendRow(pFloor);
            }
            pSite->appendRow(pBuilding);
        }
        pModel->appendRow(pSite);
    }
}

// Finds the library's search field by its object name, at any depth below pParent. The result is
// null if there is none, so pParent must be the search widget or something that contains it.
QLineEdit *searchEdit(QWidget *pParent)
{
    return pParent->findChild<QLineEdit *>("m_pFilterLineEdit");
}

void addLibraryComboBoxes(Page *pPage)
{
    QFormLayout *pForm = makeForm(pPage->addCard(QObject::tr("Library combo box"), 0, 0));

    auto *pStream = new vorel::ComboBox;
    pStream->setObjectName("streamComboBox");
    pStream->AddItem(QObject::tr("Main stream"), QObject::tr("Full resolution, for recording"), 0);
    pStream->AddItem(QObject::tr("Sub stream"), QObject::tr("Reduced resolution, for the video wall"), 1);
    pStream->AddItem(QObject::tr("Third stream"), QObject::tr("Lowest bit rate, for mobile clients"), 2);
    // Starts on the second entry, so that the open popup shows a current item other than the
    // first.
    pStream->setCurrentIndex(1);
    pForm->addRow(QObject::tr("Live view"), pStream);

    auto *pMode = new vorel::ComboBox;
    pMode->AddItem(QObject::tr("Continuous"), QObject::tr("Records around the clock"), 0);
    pMode->setEnabled(false);
    pForm->addRow(QObject::tr("Recording (locked)"), pMode);
    pForm->addRow(makeHint(QObject::tr("Each stream explains itself in its tip.")));

    pPage->addScene("library-popup", [pStream] { pStream->showPopup(); });
}

void addFilterComboBox(Page *pPage)
{
    QFormLayout *pForm = makeForm(pPage->addCard(QObject::tr("Filter combo box"), 0, 1));

    auto *pCamera = new vorel::FilterComboBox;
    pCamera->setObjectName("cameraFilterComboBox");
    // 24 cameras exceed the 16 place names, so the last eight are numbered, from "Main gate 2" to
    // "Lift hall 2".
    for (int iCamera = 0; iCamera < 24; ++iCamera)
        pCamera->AddItem(cameraName(iCamera), cameraAddress(iCamera), cameraAddress(iCamera));
    // No current item, so the field is empty and its placeholder shows.
    pCamera->setCurrentIndex(-1);
    pCamera->lineEdit()->setPlaceholderText(QObject::tr("Type part of a camera name"));
    auto *pPicked = new QLabel(QObject::tr("No camera picked yet."));
    pPicked->setObjectName("comboStatus");
    // The address comes from the picked row's Qt::UserRole, so the handler needs no list of its
    // own.
    QObject::connect(pCamera, &vorel::FilterComboBox::SignalActivated, pPicked, [pPicked](const QModelIndex &index) {
        pPicked->setText(
            QObject::tr("Picked %1 at %2").arg(index.data().toString(), index.data(Qt::UserRole).toString()));
    });
    pForm->addRow(QObject::tr("Camera"), pCamera);
    pForm->addRow(pPicked);
    pForm->addRow(makeHint(QObject::tr("Wildcards work: * for any text, ? for one letter.")));

    pPage->addScene("filter-completion", [pCamera] {
        pCamera->setFocus();
        pCamera->lineEdit()->clear();
        // Sent as key presses and not with setText(), so that the combo box's own key handling
        // runs as if someone typed. The upper-case code is what Qt uses as key code: 'a' becomes
        // 65, Qt::Key_A, while the event's text stays "a".
        for (const QChar c : QString("*ar")) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, c);
            QCoreApplication::sendEvent(pCamera, &press);
        }
    });
}

void addLocationComboBox(Page *pPage)
{
    QFormLayout *pForm = makeForm(pPage->addCard(QObject::tr("Location combo box"), 1, 0));

    // Owned by the form layout, so the model lasts as long as the card that uses it.
    auto *pSites = new QStandardItemModel(pForm);
    fillSites(pSites, 4, 3);
    auto *pLocation = new vorel::LocationComboBox;
    pLocation->setObjectName("siteLocationComboBox");
    pLocation->SetLocationModel(pSites);
    pLocation->SetViewSize(-1, 190);
    pForm->addRow(QObject::tr("Site"), pLocation);
    pForm->addRow(makeHint(QObject::tr("The drop-down is the whole tree; a click on a site picks it.")));

    pPage->addScene("location-popup", [pLocation] {
        pLocation->showPopup();
        // Opens the second site, "Head office", to show cameras below a site. If the drop-down
        // holds another kind of view, the popup is still shown, only without this step.
        if (auto *pTree = qobject_cast<vorel::TreeView *>(pLocation->LocationView()))
            pTree->expand(pLocation->LocationModel()->index(1, 0));
    });
}

void addMultilevelComboBox(Page *pPage)
{
    QFormLayout *pForm = makeForm(pPage->addCard(QObject::tr("Multilevel combo box"), 1, 1));

    auto *pBuildings = new vorel::StandardItemModel(pForm);
    fillBuildings(pBuildings);
    auto *pCamera = new vorel::MultilevelComboBox;
    pCamera->setObjectName("cameraMultilevelComboBox");
    // Its one item changes with every pick: the field keeps its width all the same.
    pCamera->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pCamera->SetModel(pBuildings);
    auto *pPath = new QLabel;
    pPath->setObjectName("comboStatus");
    // Connected before SetCurrentIndex() below, so that a change signalled there already reaches
    // the label.
    QObject::connect(pCamera, &vorel::MultilevelComboBox::SignalCurrentIndexChanged, pPath,
                     [pPath](const QModelIndex &index) {
                         QStringList path;
                         // Climbs from the picked node to its site and puts each name in front,
                         // which turns the path the right way round. The parent of a top-level
                         // item is invalid and ends the loop.
                         for (QModelIndex step = index; step.isValid(); step = step.parent())
                             path.prepend(step.data().toString());
                         pPath->setText(path.join(" › "));
                     });
    // Second building of the first site, its ground floor, second camera: "Harbour warehouse ›
    // Warehouse B › Ground floor › Stairwell".
    pCamera->SetCurrentIndex(pBuildings->item(0)->child(1)->child(0)->child(1)->index());
    pForm->addRow(QObject::tr("Camera"), pCamera);
    pForm->addRow(pPath);
    pForm->addRow(makeHint(QObject::tr("Any node can be picked; the search box in the drop-down finds it.")));

    pPage->addScene("multilevel-popup", [pCamera] { pCamera->showPopup(); });
    pPage->addScene("multilevel-search", [pCamera] {
        pCamera->showPopup();
        // Opens every branch, so that matches on different floors are visible together.
        if (auto *pTree = qobject_cast<vorel::TreeView *>(pCamera->LocationView()))
            pTree->ExpandAll({});
        // The search box is not a child of the view, so it is looked up from the popup window that
        // holds both. Of the twelve cameras, "Lobby" and "East fence" contain one of the two
        // words.
        searchEdit(pCamera->LocationView()->window())->setText("lobby fence");
    });
}

void addSearchBox(Page *pPage)
{
    QWidget *pBody = pPage->addCard(QObject::tr("Search box over a device tree"), 0, 2, 2, 1);
    auto *pLayout = new QVBoxLayout(pBody);

    auto *pModel = new vorel::StandardItemModel(pBody);
    pModel->setHorizontalHeaderLabels({QObject::tr("Device")});
    // Five cameras per site make the fifth of each site the offline one.
    fillSites(pModel, 4, 5);
    auto *pTree = new vorel::TreeView;
    pTree->setObjectName("searchedDeviceTree");
    pTree->setModel(pModel);
    pTree->header()->hide();
    // Expanded only after the model is filled and set, since there are no branches to open before
    // that.
    pTree->ExpandAll({});
    pTree->setMinimumSize(280, 320);

    auto *pSearch = new vorel::LocationViewWidget;
    pSearch->SetView(pTree);
    // Must be the role that node() sets on offline cameras, or the search would stop at them as
    // well.
    pSearch->SetNotLocationKey(kOfflineRole);

    pLayout->addWidget(makeHint(QObject::tr("Keywords are separated by spaces. Matches turn red; Return steps to "
                                            "the next one. Offline cameras are marked but never landed on.")));
    pLayout->addWidget(pSearch);
    pLayout->addWidget(pTree, 1);

    // The words occur in "Main gate", "East fence", "West fence" and "Main gate 2". "East fence"
    // is offline, so this search shows a match that is marked but passed over.
    pPage->addScene("search", [pSearch] { searchEdit(pSearch)->setText("fence gate"); });
    pPage->addScene("search-next", [pSearch] {
        // Sets the text itself, so this scene does not depend on the one before it.
        searchEdit(pSearch)->setText("fence gate");
        // Emitting the field's signal stands for pressing Return, here twice, to move past the
        // first matches.
        for (int i = 0; i < 2; ++i)
            emit searchEdit(pSearch)->returnPressed();
    });
}

} // namespace

void fillCombosPage(Page *pPage)
{
    addLibraryComboBoxes(pPage);
    addFilterComboBox(pPage);
    addLocationComboBox(pPage);
    addMultilevelComboBox(pPage);
    addSearchBox(pPage);
    // Row 2 is empty and takes the spare height, so the cards above are not stretched.
    pPage->grid()->setRowStretch(2, 1);
}

} // namespace showcase
