/*
 * Measures the library's proxy that joins many models into one, over 100 flat models of cameras.
 * Reading and inserting run against QConcatenateTablesProxyModel through the templates walk and
 * insertSingly, which reach either proxy through the member both wrappers call proxy. Showing in a
 * tree runs against a single flat model with the same rows, and the last case reports the memory
 * that the proxy takes. The source models are made before the proxy and are declared first, so
 * they outlive it.
 */
#include "Bench.h"

#include <vorel/ItemViews/Combination_Model.h>

#include <QConcatenateTablesProxyModel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSources = 100;
constexpr int kCamerasPerSource = 1000;
constexpr int kInserts = 1000;

using Sources = std::vector<std::unique_ptr<QStandardItemModel>>;

QString cameraName(int iSite, int iCamera)
{
    // Both numbers are shown counting from one: (0, 0) gives "Site 1 / Camera 1".
    return QString("Site %1 / Camera %2").arg(iSite + 1).arg(iCamera + 1);
}

// One flat model per site.
Sources makeSites(int iCameras = kCamerasPerSource)
{
    Sources sites;
    for (int iSite = 0; iSite < kSources; ++iSite) {
        auto pSite = std::make_unique<QStandardItemModel>(iCameras, 1);
        for (int iCamera = 0; iCamera < iCameras; ++iCamera)
            pSite->setItem(iCamera, new QStandardItem(cameraName(iSite, iCamera)));
        sites.push_back(std::move(pSite));
    }
    return sites;
}

// Attaches the sites in order as raw pointers; the models stay owned by the Sources list, which
// must outlive this object.
struct Joined
{
    explicit Joined(const Sources &sites)
    {
        proxy.SetColumnCount(1);
        for (const auto &pSite : sites)
            proxy.AddModel(pSite.get());
    }
    vorel::Combination_Model proxy;
};

struct Concatenated
{
    explicit Concatenated(const Sources &sites)
    {
        for (const auto &pSite : sites)
            proxy.addSourceModel(pSite.get());
    }
    QConcatenateTablesProxyModel proxy;
};

template <typename Join>
void walk(bench::Run &run)
{
    const Sources sites = makeSites();
    Join join(sites);
    qsizetype iCharacters = 0;
    run.time([&] {
        const int iRows = join.proxy.rowCount();
        for (int iRow = 0; iRow < iRows; ++iRow)
            iCharacters += join.proxy.index(iRow, 0).data().toString().size();
    });
    // The shortest name, "Site 1 / Camera 1", has 17 characters, so a complete read passes 15 per
    // row with room to spare, while rows that came back empty would pull the sum down.
    run.check(join.proxy.rowCount() == kSources * kCamerasPerSource && iCharacters > 15 * kSources * kCamerasPerSource,
              "not every joined row was read");
}

template <typename Join>
void insertSingly(bench::Run &run)
{
    const Sources sites = makeSites();
    Join join(sites);
    run.time([&] {
        // The inserts take turns over the sites, ten for each, and land in the middle of a source,
        // so the proxy has to shift rows behind them in that site and in the later ones. The
        // camera number -1 yields "Camera 0", a name no original row has.
        for (int i = 0; i < kInserts; ++i)
            sites[i % kSources]->insertRow(kCamerasPerSource / 2, new QStandardItem(cameraName(i % kSources, -1)));
    });
    run.check(join.proxy.rowCount() == kSources * kCamerasPerSource + kInserts, "the proxy missed insertions");
}

// Shows the rows, then pages down through them, jumps to the end and widens the window, as an operator would.
void showInTree(bench::Run &run, QAbstractItemModel &model)
{
    QTreeView view;
    view.resize(400, 600);
    run.time([&] {
        view.setModel(&model);
        view.show();
        // Each step is flushed before the next; otherwise several scrolls or resizes could be
        // merged into one layout and paint.
        bench::flushEvents();
        for (int iPage = 0; iPage < 20; ++iPage) {
            view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            bench::flushEvents();
        }
        view.scrollToBottom();
        bench::flushEvents();
        view.resize(600, 700);
        bench::flushEvents();
    });
    run.check(view.indexAt(QPoint(10, 10)).isValid() && model.rowCount() == kSources * kCamerasPerSource,
              "the tree showed no rows");
}

const bench::Comparison walkJoined("ItemViews/read every row of 100 joined sites of 1,000 cameras", 0.5, walk<Joined>,
                                   walk<Concatenated>);

const bench::Comparison insertJoined("ItemViews/insert 1,000 single cameras into 100 joined sites", 1.5,
                                     insertSingly<Joined>, insertSingly<Concatenated>);

const bench::Comparison showJoined(
    "ItemViews/show, page through and widen a tree of 100 joined sites of 1,000 cameras", 2.0,
    [](bench::Run &run) {
        const Sources sites = makeSites();
        Joined join(sites);
        showInTree(run, join.proxy);
    },
    [](bench::Run &run) {
        QStandardItemModel model(kSources * kCamerasPerSource, 1);
        // Repeats the joined order in one model: row 2,345 becomes site 2, camera 345, named "Site
        // 3 / Camera 346".
        for (int iRow = 0; iRow < model.rowCount(); ++iRow)
            model.setItem(iRow, new QStandardItem(cameraName(iRow / kCamerasPerSource, iRow % kCamerasPerSource)));
        showInTree(run, model);
    });

// The proxy keeps no record for a row without children: reading more flat rows costs it no memory.
const bench::Linear joinedMemory("ItemViews/memory of a joining proxy read over 100 flat sites", kCamerasPerSource,
                                 [](bench::Run &run, int iCameras) {
                                     const Sources sites = makeSites(iCameras);
                                     // Taken once the sites exist, so that their items stay out of
                                     // the difference. The figure is the number of bytes malloc
                                     // has handed out and not got back.
                                     const size_t uBefore = mallinfo2().uordblks;
                                     auto pJoin = std::make_unique<Joined>(sites);
                                     int iRead = 0;
                                     // Asking each row for children is what would make a proxy
                                     // create a record per row, if it kept one.
                                     for (int iRow = 0; iRow < pJoin->proxy.rowCount(); ++iRow)
                                         iRead += pJoin->proxy.hasChildren(pJoin->proxy.index(iRow, 0)) ? 0 : 1;
                                     // Read while the proxy is still alive, so that what it holds
                                     // is counted.
                                     run.reportBytes(double(mallinfo2().uordblks - uBefore));
                                     run.check(iRead == kSources * iCameras, "not every row was read");
                                 });

} // namespace
