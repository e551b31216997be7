#include "Bench.h"

#include <vorel/ItemViews/LocationViewWidget.h>
#include <vorel/ItemViews/TreeView.h>

#include <QLineEdit>
#include <QTreeView>
#include <QStandardItemModel>

#include <utility>

namespace {

constexpr int kSites = 100;
constexpr int kCamerasPerSite = 999; // with the sites, 100,000 nodes

const QString kFirstSite = QStringLiteral("Site-0");
const QString kLastCamera = QStringLiteral("Camera-99-998");
const QString kNowhere = QStringLiteral("Garage");

// One device tree for all runs: building it takes longer than any search.
struct Devices
{
    QStandardItemModel model;
    vorel::TreeView view;
    vorel::LocationViewWidget box;
    QLineEdit *pEdit = nullptr;

    Devices()
    {
        for (int iSite = 0; iSite < kSites; ++iSite) {
            auto *pSite = new QStandardItem(QString("Site-%1").arg(iSite));
            for (int iCamera = 0; iCamera < kCamerasPerSite; ++iCamera)
                pSite->appendRow(new QStandardItem(QString("Camera-%1-%2").arg(iSite).arg(iCamera)));
            model.appendRow(pSite);
        }
        view.setModel(&model);
        box.SetView(&view);
        pEdit = box.findChild<QLineEdit *>("m_pFilterLineEdit");
        stockView.setModel(&model);
        QObject::connect(&stockEdit, &QLineEdit::textChanged, &stockView, [this](const QString &strText) {
            stockView.setCurrentIndex(model.match(model.index(0, 0), Qt::DisplayRole, strText, 1,
                                                  Qt::MatchContains | Qt::MatchRecursive)
                                          .value(0));
        });
    }

    // A search box made of stock parts: each edit finds the first row that contains the text, as the
    // recursive match of the model does, and makes it current.
    QLineEdit stockEdit;
    QTreeView stockView;

    // Made at first use and deleted while the application still stands, as widgets must be.
    static Devices &get()
    {
        static Devices *pDevices = nullptr;
        if (!pDevices) {
            pDevices = new Devices;
            qAddPostRoutine([] { delete std::exchange(pDevices, nullptr); });
        }
        return *pDevices;
    }
};

QModelIndex stockMatch(const QString &strText)
{
    const QStandardItemModel &model = Devices::get().model;
    return model.match(model.index(0, 0), Qt::DisplayRole, strText, 1, Qt::MatchContains | Qt::MatchRecursive).value(0);
}

bench::Workload typing(const QString &strText)
{
    return [=](bench::Run &run) {
        Devices &devices = Devices::get();
        devices.pEdit->clear();
        run.time([&] { devices.pEdit->setText(strText); });
        run.check(devices.view.currentIndex() == stockMatch(strText), "the search landed elsewhere");
    };
}

bench::Workload stockSearch(const QString &strText, bool bHit)
{
    return [=](bench::Run &run) {
        Devices::get();
        QModelIndex hit;
        run.time([&] { hit = stockMatch(strText); });
        run.check(hit.isValid() == bHit, "the stock search found the wrong number of rows");
    };
}

bench::Workload stockTyping(const QString &strText)
{
    return [=](bench::Run &run) {
        Devices &devices = Devices::get();
        devices.stockEdit.clear();
        run.time([&] { devices.stockEdit.setText(strText); });
        run.check(devices.stockView.currentIndex() == stockMatch(strText), "the stock box landed elsewhere");
    };
}

// Return from the first site to the only other hit, the last camera of the tree.
void returnToTheLastNode(bench::Run &run)
{
    Devices &devices = Devices::get();
    const QString strKeywords = kFirstSite + ' ' + kLastCamera;
    devices.pEdit->setText(strKeywords);
    const QModelIndex first = devices.view.currentIndex();
    run.time([&] { emit devices.pEdit->returnPressed(); });
    run.check(first == stockMatch(kFirstSite) && devices.view.currentIndex() == stockMatch(kLastCamera),
              "Return landed elsewhere");
    devices.pEdit->clear();
}

const bench::Comparison earlyHit("ItemViews/search box keystroke, hit at the top of 100k nodes", 1.5,
                                 typing(kFirstSite), stockSearch(kFirstSite, true));
const bench::Comparison lateHit("ItemViews/search box keystroke, hit at the end of 100k nodes", 1.5,
                                typing(kLastCamera), stockSearch(kLastCamera, true));
const bench::Comparison noHit("ItemViews/search box keystroke, no hit in 100k nodes", 1.5, typing(kNowhere),
                              stockSearch(kNowhere, false));
const bench::Comparison nextHit("ItemViews/search box Return, next hit at the end of 100k nodes", 1.5,
                                returnToTheLastNode, stockSearch(kLastCamera, true));

} // namespace

namespace {
const bench::Comparison earlyHitS("ItemViews/S search box keystroke, hit at the top of 100k nodes", 1.5,
                                 typing(kFirstSite), stockTyping(kFirstSite));
const bench::Comparison lateHitS("ItemViews/S search box keystroke, hit at the end of 100k nodes", 1.5,
                                typing(kLastCamera), stockTyping(kLastCamera));
const bench::Comparison noHitS("ItemViews/S search box keystroke, no hit in 100k nodes", 1.5, typing(kNowhere),
                              stockTyping(kNowhere));
}
