/*
 * Measures check boxes, filling and expansion in the library's tree view, mostly on a root with
 * sites of 1,000 cameras each. Ticks are set on the items of the model, and the checks then look
 * for the effect on parents, children or the header, which a QStandardItemModel does not bring
 * about by itself. The stock sides use QTreeWidget, whose items follow each other through the
 * auto-tristate flag, or a plain QTreeView. Trees are built before timing, except where filling is
 * the thing measured.
 */
#include "Bench.h"

#include <vorel/ItemViews/TreeView.h>

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTreeWidget>

#include <utility>

namespace {

constexpr int kSites = 100;
constexpr int kCameras = 1000;

// The state is set explicitly even though it is unchecked, so that the check state role holds a
// value from the start.
QStandardItem *checkable(const QString &strText)
{
    auto *pItem = new QStandardItem(strText);
    pItem->setCheckable(true);
    pItem->setCheckState(Qt::Unchecked);
    return pItem;
}

// One root with the sites and their cameras below it, all unchecked.
QStandardItem *fillTree(QStandardItemModel &model, int iSites)
{
    QStandardItem *pRoot = checkable("All sites");
    for (int iSite = 0; iSite < iSites; ++iSite) {
        QStandardItem *pSite = checkable(QString("Site %1").arg(iSite));
        for (int iCamera = 0; iCamera < kCameras; ++iCamera)
            pSite->appendRow(checkable(QString("Camera %1").arg(iCamera)));
        pRoot->appendRow(pSite);
    }
    // The root joins the model last, with its whole subtree, so the model announces one insertion
    // instead of one per camera. From here on the model owns the items, and the returned pointer
    // is valid only as long as the model is.
    model.appendRow(pRoot);
    return pRoot;
}

// Builds the same shape as fillTree out of widget items. Auto-tristate makes a parent derive its
// state from its children and hand its own tick down to them.
QTreeWidgetItem *fillWidget(QTreeWidget &tree, int iSites)
{
    const auto make = [](QTreeWidgetItem *pParent, const QString &strText) {
        auto *pItem = new QTreeWidgetItem(pParent, {strText});
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        pItem->setCheckState(0, Qt::Unchecked);
        return pItem;
    };
    // Created without a parent and added to the tree at the end, so the widget sees the finished
    // subtree at once.
    auto *pRoot = new QTreeWidgetItem(QStringList{"All sites"});
    pRoot->setFlags(pRoot->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    pRoot->setCheckState(0, Qt::Unchecked);
    for (int iSite = 0; iSite < iSites; ++iSite) {
        QTreeWidgetItem *pSite = make(pRoot, QString("Site %1").arg(iSite));
        for (int iCamera = 0; iCamera < kCameras; ++iCamera)
            make(pSite, QString("Camera %1").arg(iCamera));
    }
    tree.addTopLevelItem(pRoot);
    return pRoot;
}

// Shows the view and lets its first layout and paint finish, so that they don't fall into a later
// timing.
template <typename View>
void show(View &view)
{
    view.resize(400, 600);
    view.show();
    bench::flushEvents();
}

constexpr int kLeafTicks = 100;

const bench::Comparison tickLeaves(
    "ItemViews/tick single cameras of a shown tree", 1.0,
    [](bench::Run &run) {
        QStandardItemModel model;
        QStandardItem *pRoot = fillTree(model, kSites);
        vorel::TreeView view;
        view.setModel(&model);
        view.expandAll();
        show(view);
        // The first update of a row far below makes a view measure every row above it, once, on both sides
        // alike; that is done before timing, so that the ticks are what is timed.
        view.visualRect(model.indexFromItem(pRoot->child(kSites - 1)->child(kCameras - 1)));
        run.time([&] {
            // Each tick goes to another site: i = 0 takes camera 0 of site 0, i = 1 camera 7 of
            // site 1, i = 99 camera 693 of site 99. Every site ends up with one ticked camera out
            // of 1,000.
            for (int i = 0; i < kLeafTicks; ++i)
                pRoot->child(i % kSites)->child(i * 7 % kCameras)->setCheckState(Qt::Checked);
            bench::flushEvents();
        });
        // The ticks touched cameras only, so a partial state on site and root shows that the
        // change travelled up both levels.
        run.check(pRoot->checkState() == Qt::PartiallyChecked && pRoot->child(0)->checkState() == Qt::PartiallyChecked,
                  "the parents were not updated");
    },
    [](bench::Run &run) {
        QTreeWidget tree;
        QTreeWidgetItem *pRoot = fillWidget(tree, kSites);
        tree.expandAll();
        show(tree);
        // The same measuring in advance as on the other side, for the same row.
        tree.visualItemRect(pRoot->child(kSites - 1)->child(kCameras - 1));
        run.time([&] {
            for (int i = 0; i < kLeafTicks; ++i)
                pRoot->child(i % kSites)->child(i * 7 % kCameras)->setCheckState(0, Qt::Checked);
            bench::flushEvents();
        });
        run.check(pRoot->checkState(0) == Qt::PartiallyChecked, "the parents were not updated");
    });

const bench::Linear tickRoot("ItemViews/tick the root of a tree of sites", kSites, [](bench::Run &run, int iSites) {
    QStandardItemModel model;
    QStandardItem *pRoot = fillTree(model, iSites);
    vorel::TreeView view;
    view.setModel(&model);
    run.time([&] { pRoot->setCheckState(Qt::Checked); });
    // The last camera of the last site is two levels below the ticked root, so the tick must have
    // passed through the sites to get there.
    run.check(pRoot->child(iSites - 1)->child(kCameras - 1)->checkState() == Qt::Checked, "the tick did not spread");
});

const bench::Linear fillAttached("ItemViews/fill a shown tree camera by camera", kSites / 2,
                                 [](bench::Run &run, int iSites) {
                                     QStandardItemModel model;
                                     QStandardItem *pRoot = checkable("All sites");
                                     // The root is in the model before the view is attached, so
                                     // the timed part holds only the sites and cameras.
                                     model.appendRow(pRoot);
                                     vorel::TreeView view;
                                     view.setModel(&model);
                                     run.time([&] {
                                         for (int iSite = 0; iSite < iSites; ++iSite) {
                                             QStandardItem *pSite = checkable(QString("Site %1").arg(iSite));
                                             // Joins the site to the tree while it is still empty.
                                             // Each camera after that is an insertion of its own
                                             // that the attached view has to handle; filling the
                                             // site first would leave one insertion per site.
                                             pRoot->appendRow(pSite);
                                             for (int iCamera = 0; iCamera < kCameras; ++iCamera)
                                                 pSite->appendRow(checkable(QString("Camera %1").arg(iCamera)));
                                         }
                                     });
                                     run.check(model.rowCount(pRoot->index()) == iSites, "the tree was not filled");
                                 });

// Building a tree costs several times its expansion, so each side keeps the one it built first and the case runs
// more rounds in the same time; a fresh view starts collapsed. The trees go while the application still stands.
QStandardItemModel &keptTree(bool bOurs)
{
    static QStandardItemModel *pTrees[2] = {};
    // Both trees are built together and deleted together, so the first pointer answers for the
    // second.
    if (!pTrees[0]) {
        for (QStandardItemModel *&pTree : pTrees) {
            pTree = new QStandardItemModel;
            fillTree(*pTree, kSites);
        }
        // The routine runs when the application object is destroyed. It captures nothing, as a
        // plain function pointer is required, and reaches the trees because they are static.
        // Exchanging with null leaves no dangling pointer behind.
        qAddPostRoutine([] {
            for (QStandardItemModel *&pTree : pTrees)
                delete std::exchange(pTree, nullptr);
        });
    }
    return *pTrees[bOurs ? 1 : 0];
}

const bench::Comparison expandAll(
    "ItemViews/expand a whole tree of sites", 1.5,
    [](bench::Run &run) {
        QStandardItemModel &model = keptTree(true);
        vorel::TreeView view;
        view.setModel(&model);
        show(view);
        run.time([&] {
            view.ExpandAll({});
            bench::flushEvents();
        });
        // index(0, 0) is the root and its last child the last site, so this checks the second
        // level at its far end.
        run.check(view.isExpanded(model.index(kSites - 1, 0, model.index(0, 0))), "the tree was not expanded");
    },
    [](bench::Run &run) {
        QStandardItemModel &model = keptTree(false);
        QTreeView view;
        view.setModel(&model);
        show(view);
        run.time([&] {
            view.expandAll();
            bench::flushEvents();
        });
        run.check(view.isExpanded(model.index(kSites - 1, 0, model.index(0, 0))), "the tree was not expanded");
    });

constexpr int kTopRows = 100000;

const bench::Linear
    tickTopRows("ItemViews/tick top-level rows under the check-all box", kTopRows, [](bench::Run &run, int iRows) {
        QStandardItemModel model(0, 1);
        // The header needs a check state of its own to start with, stored as an int, since the
        // final check reads it back through toInt().
        model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
        for (int iRow = 0; iRow < iRows; ++iRow)
            model.appendRow(checkable(QString("Camera %1").arg(iRow)));
        vorel::TreeView view;
        view.setModel(&model);
        run.time([&] {
            // Ticks from the end upwards: with 100,000 rows these are rows 99,999 down to 99,900.
            // There must be more than kLeafTicks rows: with fewer, item() would get a negative
            // row, and with exactly 100 every row would be ticked and the header could not be
            // partial.
            for (int i = 1; i <= kLeafTicks; ++i)
                model.item(iRows - i)->setCheckState(Qt::Checked);
        });
        run.check(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == Qt::PartiallyChecked,
                  "the check-all box did not follow");
    });

} // namespace
