/*
 * Times two library helpers on a tree of checked sites with four cameras each: one copies the tree
 * into an empty model, the other counts its checked rows. fillSites builds the source before the
 * timed call, so the measurement holds the helper alone, and each case then checks the result
 * against the size it was given.
 */
#include "Bench.h"

#include <vorel/Common/ModelHelpers.h>

#include <QStandardItemModel>

namespace {

constexpr int kSites = 10000;
constexpr int kCamerasPerSite = 4;
constexpr int kColumns = 3;

// Sites with their cameras below, every row checked.
void fillSites(QStandardItemModel &model, int iSites)
{
    for (int iSite = 0; iSite < iSites; ++iSite) {
        QList<QStandardItem *> site;
        for (int iColumn = 0; iColumn < kColumns; ++iColumn)
            site << new QStandardItem(QString("Site %1.%2").arg(iSite).arg(iColumn));
        site.first()->setCheckState(Qt::Checked);
        for (int iCamera = 0; iCamera < kCamerasPerSite; ++iCamera) {
            auto *pCamera = new QStandardItem(QString("Camera %1").arg(iCamera));
            pCamera->setCheckState(Qt::Checked);
            site.first()->appendRow(pCamera);
        }
        model.appendRow(site);
    }
}

const bench::Linear
    copyTree("Common/copy a tree of sites and cameras between models", kSites, [](bench::Run &run, int iSites) {
        QStandardItemModel source, target;
        fillSites(source, iSites);
        run.time([&] { vorel::CopyModelData(&source, {}, &target, {}, unsigned(-1)); });
        // The children of the last site are looked up too, so a copy that stopped early or took
        // top-level rows alone fails.
        run.check(target.rowCount() == iSites && target.rowCount(target.index(iSites - 1, 0)) == kCamerasPerSite,
                  "the tree was not copied whole");
    });

const bench::Linear countChecked("Common/count the checked rows of a tree", kSites, [](bench::Run &run, int iSites) {
    QStandardItemModel model;
    fillSites(model, iSites);
    int iCount = 0;
    run.time([&] { iCount = vorel::GetCheckCount(&model, {}, -1, QVariant()); });
    // A site counts once for its first column and once per camera: 3 sites give 3 * (1 + 4) = 15.
    run.check(iCount == iSites * (1 + kCamerasPerSite), "not every checked row was counted");
});

} // namespace
