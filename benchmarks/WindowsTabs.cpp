/*
 * Compares a TabView over a TabScene with a QTabBar on the same job. Both go through workOn, which
 * sees only a widget to resize and three callbacks to add, remove and count tabs, so the steps and
 * the check are the same for either strip.
 */
#include "Bench.h"

#include <vorel/Windows/TabScene.h>
#include <vorel/Windows/TabView.h>

#include <QTabBar>

namespace {

constexpr int kTabs = 200;
constexpr int kResizes = 100;

// Sixteen cameras to a site, both counted from 1: 37 gives "Site 3 / Camera 6".
QString siteTabName(int i)
{
    return QString("Site %1 / Camera %2").arg(i / 16 + 1).arg(i % 16 + 1);
}

// The same work for both strips: fill, drag the window's edge back and forth, empty it from the front.
template <typename Add, typename Remove>
void workOn(bench::Run &run, QWidget &strip, Add add, Remove remove, const std::function<int()> &count)
{
    strip.resize(900, 60);
    strip.show();
    bench::flushEvents();
    int iMostTabs = 0;
    run.time([&] {
        for (int i = 0; i < kTabs; ++i)
            add(siteTabName(i));
        // Taken while the strip is full, since the final count of 0 would also hold if nothing had
        // been added.
        iMostTabs = count();
        // Widths run from 600 to 960 in steps of 40, then start again.
        for (int i = 0; i < kResizes; ++i)
            strip.resize(600 + (i % 10) * 40, 60);
        // Ends only because each removal lowers the count.
        while (count() > 0)
            remove();
        bench::flushEvents();
    });
    run.check(iMostTabs == kTabs && count() == 0, "the tabs were not all added and removed");
}

const bench::Comparison fillResizeAndEmptyTabStrip(
    "Windows/add 200 tabs, resize the strip 100 times and remove every tab", 1.0,
    [](bench::Run &run) {
        auto *pScene = new vorel::TabScene;
        vorel::TabView view(pScene, nullptr);
        workOn(
            run, view, [&](const QString &strText) { pScene->AddTab(strText); }, [&] { pScene->RemoveTab(0); },
            [&] { return pScene->Count(); });
        delete pScene;
    },
    [](bench::Run &run) {
        QTabBar bar;
        workOn(
            run, bar, [&](const QString &strText) { bar.addTab(strText); }, [&] { bar.removeTab(0); },
            [&] { return bar.count(); });
    });

} // namespace
