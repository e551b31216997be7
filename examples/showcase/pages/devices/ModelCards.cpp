/*
 * Builds two list cards on the library's item models. In the address card, rows pass from a sorted
 * source model through a proxy with two filters to the view, and the controls change only the
 * proxy. In the highlight card, the view shows its model directly, and the search words are stored
 * in the model's header data. Both cards create their lists with makeList and assign sites with
 * siteOf.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Controls/CheckBox.h>
#include <vorel/Controls/FilterLineEdit.h>
#include <vorel/ItemViews/ComboBoxModel.h>
#include <vorel/ItemViews/IpStandardItem.h>
#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/SecondarySortFilterModel.h>
#include <vorel/ItemViews/StandardItem.h>
#include <vorel/ItemViews/StandardItemModel.h>
#include <vorel/ItemViews/TreeView.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace showcase {

namespace {

// Cameras whose addresses sort differently as numbers and as text: .96 before .106, and 10.20.2.x last.
constexpr int kListedCameras[] = {203, 95, 0, 140, 85, 17, 230, 4, 190, 61, 2, 110};

// Deals the cameras out to the sites in turn: camera 203 gets 203 % 3 = 2, the third site.
// siteNames must therefore hold at least three names.
QString siteOf(int iCamera)
{
    const QStringList sites = siteNames();
    return sites[iCamera % 3];
}

// Sets the model before returning, which callers rely on: header sections exist only once there is
// a model, and they resize them afterwards.
vorel::TreeView *makeList(QAbstractItemModel *pModel)
{
    auto *pView = new vorel::TreeView;
    pView->setRootIsDecorated(false);
    pView->setUniformRowHeights(true);
    pView->setModel(pModel);
    pView->header()->setStretchLastSection(true);
    return pView;
}

} // namespace

void addAddressListCard(QWidget *pBody)
{
    auto *pCameras = new QStandardItemModel(0, 3, pBody);
    pCameras->setHorizontalHeaderLabels({"Camera", "Address", "Site"});
    for (int iCamera : kListedCameras) {
        // The order of the items must match the header labels; the site filter below relies on the
        // site being column 2.
        pCameras->appendRow({new QStandardItem(cameraName(iCamera)), new vorel::IpStandardItem(cameraAddress(iCamera)),
                             new QStandardItem(siteOf(iCamera))});
    }
    // Sorts the source once by the address items' own comparison. The proxy is not asked to sort,
    // so the rows reach the view in this order.
    pCameras->sort(1);

    // The joined list goes first, so that it is gone before the model it shows.
    auto *pSiteChoices = new vorel::ComboBoxModel(pBody);
    auto *pSites = new QStandardItemModel(pBody);
    for (int i = 0; i < 3; ++i)
        pSites->appendRow(new QStandardItem(siteNames()[i]));
    pSiteChoices->AddComboBoxModel(pSites);

    auto *pProxy = new vorel::SecondarySortFilterModel(pBody);
    pProxy->setSourceModel(pCameras);
    // With -1 the text filter looks at all columns, so one field finds names as well as addresses.
    pProxy->setFilterKeyColumn(-1);
    pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    pProxy->SetSecondaryFilterKeyColumn(2);

    auto *pFilter = new vorel::FilterLineEdit;
    pFilter->setPlaceholderText("Name or address");
    auto *pExclude = new vorel::CheckBox("Hide matches");
    auto *pSite = new QComboBox;
    // Done before the handler is connected, so the selection that the combo box makes on getting
    // its model does not run it.
    pSite->setModel(pSiteChoices);

    // The mode applies at the next filtering, so the pattern is set again after it.
    const auto applyFilter = [pProxy, pFilter, pExclude] {
        pProxy->SetFilterMode(pExclude->isChecked() ? vorel::SortFilterModel::ExcludeMatches
                                                    : vorel::SortFilterModel::IncludeMatches);
        // The text is taken literally: a dot typed in an address matches a dot, not any character.
        pProxy->setFilterRegExp(QRegExp(pFilter->text(), Qt::CaseInsensitive, QRegExp::FixedString));
    };
    QObject::connect(pFilter, &vorel::FilterLineEdit::SignalFilterChanged, pProxy, applyFilter);
    QObject::connect(pExclude, &QCheckBox::toggled, pProxy, applyFilter);
    QObject::connect(pSite, qOverload<int>(&QComboBox::currentIndexChanged), pProxy, [pProxy, pSite](int iIndex) {
        // The entry for all sites is recognised by its role, not by its text, which could be
        // worded differently.
        const bool bAll = pSite->itemData(iIndex, vorel::AllItemRole).isValid();
        // This filter takes a pattern, so the site name is escaped to keep its characters from
        // acting as pattern signs. It works beside the text filter, which stays as it is.
        pProxy->SetSecondaryFilterRegExp(bAll ? QString() : QRegExp::escape(pSite->itemText(iIndex)));
    });

    auto *pControls = new QHBoxLayout;
    pControls->addWidget(pFilter, 1);
    pControls->addWidget(pSite);
    pControls->addWidget(pExclude);

    auto *pView = makeList(pProxy);
    pView->header()->resizeSection(0, 130);
    pView->header()->resizeSection(1, 100);

    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addLayout(pControls);
    pLayout->addWidget(pView, 1);
    pLayout->addWidget(makeHint("Sorted by address as numbers: .96 comes before .106. The field keeps, or with "
                                "\"Hide matches\" drops, the cameras it finds in any column; the site list adds "
                                "a second filter."));
}

void addHighlightCard(QWidget *pBody)
{
    auto *pModel = new vorel::StandardItemModel(pBody);
    pModel->setColumnCount(2);
    pModel->setHorizontalHeaderLabels({"Camera", "Site"});
    for (int iCamera = 0; iCamera < 8; ++iCamera) {
        auto *pName = new vorel::StandardItem(cameraName(iCamera));
        pName->setToolTip(cameraAddress(iCamera));
        auto *pSite = new vorel::StandardItem(siteOf(iCamera));
        // Cold store is offline: painted disabled, but still selectable.
        if (iCamera == 6) {
            pName->SetEnabled(false);
            pSite->SetEnabled(false);
        }
        pModel->appendRow({pName, pSite});
    }
    // Stored under a role of its own, next to the name that the item was created with.
    pModel->item(1)->setData("Loading dock (recording)", vorel::DisplayOverrideRole);
    // Every cell's tip is the address kept on the camera's name.
    pModel->AddMapping(-1, Qt::ToolTipRole, 0, Qt::ToolTipRole);

    auto *pSearch = new vorel::FilterLineEdit;
    pSearch->setPlaceholderText("Words to highlight");
    auto *pView = makeList(pModel);
    pView->header()->resizeSection(0, 170);
    QObject::connect(pSearch, &vorel::FilterLineEdit::SignalFilterChanged, pModel, [pModel, pView](const QString &s) {
        // Blanks separate words and empty parts are dropped: "dock  office" with two blanks gives
        // two words, and a field of blanks gives none, which clears the highlighting.
        const QStringList words = s.split(' ', Qt::SkipEmptyParts);
        pModel->setHeaderData(0, Qt::Horizontal, words.isEmpty() ? QVariant() : QVariant(words),
                              vorel::HighlightKeywordsRole);
        // A change of header data makes the view refresh its header, not its cells, so these are
        // repainted by hand.
        pView->viewport()->update();
    });

    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(pSearch);
    pLayout->addWidget(pView, 1);
    pLayout->addWidget(makeHint("Cells that contain a search word turn red, in any case. Cold store is offline "
                                "and greyed; hover a row for the camera's address."));

    // Set last, when the handler is connected and the rows are in place, so the card can open with
    // words highlighted.
    pSearch->setText("dock office");
}

} // namespace showcase
