/*
 * Measures how a PicLabelList copes with many captures: adding them one at a time, adding them
 * beside a QListWidget in icon mode, and walking, pruning and resizing a filled list. Each body
 * shows a full-HD list first, does the measured work inside run.time, and then checks the result,
 * so that a list which dropped its pictures cannot pass as a fast one. The checks and the pruning
 * rely on ids that count up from 1 in the order of adding.
 */
#include "Bench.h"

#include <vorel/Pictures/PicLabelList.h>

#include <QListWidget>

namespace {

constexpr int kCaptures = 10000;

// The path ends in i itself, so no two captures share one although sites and cameras repeat: 70
// gives site-10/camera-6/70.jpg.
QString capturePath(int i)
{
    return QString("/captures/site-%1/camera-%2/%3.jpg").arg(i % 12).arg(i % 64).arg(i);
}

const bench::Linear
    addCaptures("Pictures/add captures one by one to a shown list", kCaptures, [](bench::Run &run, int iCount) {
        vorel::PicLabelList list(160, 90);
        list.resize(1920, 1080);
        list.show();
        run.time([&] {
            for (int i = 0; i < iCount; ++i)
                list.AddPic(capturePath(i));
        });
        run.check(list.IsContain(capturePath(iCount - 1)) == iCount - 1, "the captures were not added");
    });

const bench::Comparison addLikeAnIconList(
    "Pictures/add 10,000 captures to a list against an icon list", 2.0,
    [](bench::Run &run) {
        vorel::PicLabelList list(160, 90);
        list.resize(1920, 1080);
        list.show();
        run.time([&] {
            for (int i = 0; i < kCaptures; ++i)
                list.AddPic(capturePath(i));
        });
        run.check(list.GetNextPicLsh(kCaptures - 1) == uint(kCaptures), "the captures were not added");
    },
    [](bench::Run &run) {
        QListWidget icons;
        icons.setViewMode(QListWidget::IconMode);
        icons.resize(1920, 1080);
        icons.show();
        run.time([&] {
            for (int i = 0; i < kCaptures; ++i)
                icons.addItem(capturePath(i));
        });
        run.check(icons.count() == kCaptures, "the items were not added");
    });

const bench::Linear
    walkAndPrune("Pictures/add captures, walk them, delete half and resize", kCaptures,
                 [](bench::Run &run, int iCount) {
                     vorel::PicLabelList list(160, 90);
                     list.resize(1920, 1080);
                     list.show();
                     for (int i = 0; i < iCount; ++i)
                         list.AddPic(capturePath(i));
                     int iWalked = 0;
                     run.time([&] {
                         // 0xFFFFFFFF is the id that ends the walk.
                         for (uint uId = list.GetFirstPicLsh(); uId != 0xFFFFFFFF; uId = list.GetNextPicLsh(uId))
                             ++iWalked;
                         QList<unsigned int> odd;
                         // Ids start at 1, so the odd ones are the first, third and so on; 10,000
                         // captures lose 5,000.
                         for (int i = 1; i <= iCount; i += 2)
                             odd << uint(i);
                         list.DelPics(odd);
                         for (int i = 0; i < 200; ++i)
                             list.resize(1000 + i * 4, 1080 - i);
                     });
                     // With id 1 gone, id 2 has to have moved up to position 0.
                     run.check(iWalked == iCount && list.IsContain(2u) == 0, "the captures were not walked and pruned");
                 });

} // namespace
