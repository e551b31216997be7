/*
 * Shows several item models joined into one tree, with a search field that highlights words in it.
 * Each site gets a model from siteModel, and the joined model puts them under the columns of a
 * root model. Search words travel as header data of the joined model, not as a filter, so no row
 * disappears. A camera is added to the last source model after the tree is set up, to show that
 * the tree follows its sources.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Controls/SearchLineEdit.h>
#include <vorel/ItemViews/Combination_Model.h>
#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/TreeView.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace showcase {

namespace {

// Together with the next constant this fixes the camera numbers: 0 to 8 are in use at the start.
constexpr int kSites = 3;
constexpr int kCamerasPerSite = 3;

// What one site's recorder reports: the site with its cameras below, in a model of its own.
QStandardItemModel *siteModel(int iSite, QObject *pParent)
{
    auto *pModel = new QStandardItemModel(pParent);
    auto *pSite = new QStandardItem(siteNames().value(iSite));
    pSite->setEditable(false);
    for (int i = 0; i < kCamerasPerSite; ++i) {
        // Numbers run on from site to site: camera 1 of site 2 is 2 * 3 + 1 = 7.
        const int iCamera = iSite * kCamerasPerSite + i;
        auto *pCamera = new QStandardItem(cameraName(iCamera));
        pCamera->setEditable(false);
        auto *pAddress = new QStandardItem(cameraAddress(iCamera));
        pAddress->setEditable(false);
        pSite->appendRow({pCamera, pAddress});
    }
    // The empty second item gives the site row an address cell, so it has as many columns as the
    // camera rows.
    pModel->appendRow({pSite, new QStandardItem});
    return pModel;
}

} // namespace

void addJoinedTreeCard(Page *pPage, int iRow, int iColumn, int iColumnSpan)
{
    QWidget *pBody = pPage->addCard(QObject::tr("Joined device tree"), iRow, iColumn, 1, iColumnSpan);
    auto *pLayout = new QHBoxLayout(pBody);

    // The root model gives the joined tree its columns, their titles and a place for the search words.
    auto *pJoined = new vorel::Combination_Model(pBody);
    auto *pRoot = new QStandardItemModel(0, 2, pJoined);
    pRoot->setHorizontalHeaderLabels({QObject::tr("Device"), QObject::tr("Address")});
    pJoined->SetRootModel(pRoot);
    for (int iSite = 0; iSite < kSites; ++iSite)
        pJoined->AddModel(siteModel(iSite, pBody));

    auto *pSearch = new vorel::SearchLineEdit;
    auto *pTree = new vorel::TreeView;
    pTree->setObjectName("joinedDeviceTree");
    pTree->setModel(pJoined);
    pTree->ExpandAll({});
    pTree->header()->resizeSection(0, 220);
    pTree->setMinimumSize(420, 150);
    QObject::connect(pSearch, &vorel::SearchLineEdit::SignalFilterChanged, pJoined, [pJoined](const QString &strText) {
        // An invalid value clears the highlighting when the field is emptied. Otherwise the whole
        // text is one keyword, blanks included.
        pJoined->setHeaderData(0, Qt::Horizontal, strText.isEmpty() ? QVariant() : QVariant(QStringList{strText}),
                               vorel::HighlightKeywordsRole);
    });
    // The last site's recorder reports a new camera while the tree is open.
    auto *pLastSite = static_cast<QStandardItemModel *>(pJoined->GetModel(kSites - 1));
    // 3 * 3 = 9, the first number that the site models have not used.
    const int iNewCamera = kSites * kCamerasPerSite;
    // Goes into the source model, below its only top row, the site; the joined model is not
    // touched directly.
    pLastSite->item(0)->appendRow(
        {new QStandardItem(cameraName(iNewCamera)), new QStandardItem(cameraAddress(iNewCamera))});

    auto *pSide = new QVBoxLayout;
    pSide->addWidget(makeHint(QObject::tr("Each site's recorder fills a model of its own. The tree joins them "
                                          "without copying and follows them as cameras come and go.")));
    pSide->addWidget(pSearch);
    pSide->addStretch(1);
    pLayout->addLayout(pSide, 1);
    pLayout->addWidget(pTree, 2);

    pPage->addScene("joined-search", [pSearch, pTree, pJoined] {
        // Typing into the inner line edit takes the same path as a user's input, so the
        // highlighting is set as well.
        pSearch->findChild<QLineEdit *>()->setText("fence");
        // Searches the first column through all levels, ignoring case, and stops at the first hit.
        const QModelIndexList matches =
            pJoined->match(pJoined->index(0, 0), Qt::DisplayRole, "fence", 1, Qt::MatchContains | Qt::MatchRecursive);
        // The list is empty if no name contains the word, and first() must not be called then.
        if (!matches.isEmpty())
            pTree->scrollTo(matches.first(), QAbstractItemView::PositionAtTop);
    });
}

} // namespace showcase
