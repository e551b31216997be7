#include "Bench.h"

#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/LocationViewWidget.h>
#include <vorel/ItemViews/TreeView.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QStandardItemModel>

#include <utility>

namespace {

constexpr int kSites = 100;
constexpr int kCamerasPerSite = 999; // with the sites, 100,000 nodes

// The first node of the tree and the last one are named apart from the rest.
const QString kFirstNode = QStringLiteral("North");
const QString kLastNode = QStringLiteral("South");
const QString kBoth = QStringLiteral("gate");
const QString kNowhere = QStringLiteral("Garage");

QModelIndex stockMatch(const QAbstractItemModel &model, const QString &strText)
{
    return model.match(model.index(0, 0), Qt::DisplayRole, strText, 1, Qt::MatchContains | Qt::MatchRecursive).value(0);
}

// A device tree in a tree view, with two search boxes over it: ours, and one made of stock parts that does the
// same job with the model's recursive match. Either box writes the keywords for the highlight, which makes the
// view lay out its rows again, and makes the hit current; Return scrolls to the next hit.
struct Devices
{
    QStandardItemModel model;
    vorel::TreeView view;
    vorel::LocationViewWidget box;
    QLineEdit *pEdit = nullptr;
    QLineEdit stockEdit;

    Devices()
    {
        for (int iSite = 0; iSite < kSites; ++iSite) {
            auto *pSite = new QStandardItem(QString("Site-%1").arg(iSite));
            for (int iCamera = 0; iCamera < kCamerasPerSite; ++iCamera)
                pSite->appendRow(new QStandardItem(QString("Camera-%1-%2").arg(iSite).arg(iCamera)));
            model.appendRow(pSite);
        }
        model.item(0)->setText("North gate");
        model.item(kSites - 1)->child(kCamerasPerSite - 1)->setText("South gate");
        view.setModel(&model);
        pEdit = box.findChild<QLineEdit *>("m_pFilterLineEdit");
        QObject::connect(&stockEdit, &QLineEdit::textChanged, &view, [this](const QString &strText) {
            model.setHeaderData(0, Qt::Horizontal, QStringList(strText), vorel::HighlightKeywordsRole);
            view.setCurrentIndex(strText.isEmpty() ? QModelIndex() : stockMatch(model, strText));
        });
        QObject::connect(&stockEdit, &QLineEdit::returnPressed, &view, [this] {
            const QModelIndex hit = stockMatch(model, kLastNode);
            view.setCurrentIndex(hit);
            view.scrollTo(hit, QAbstractItemView::EnsureVisible);
        });
    }

    // One tree for each side, made at first use: building one takes longer than any search. Deleted while the
    // application still stands, as widgets must be.
    static Devices &get(bool bOurs)
    {
        static Devices *pSides[2] = {};
        if (!pSides[0]) {
            pSides[0] = new Devices;
            pSides[1] = new Devices;
            qAddPostRoutine([] {
                delete std::exchange(pSides[0], nullptr);
                delete std::exchange(pSides[1], nullptr);
            });
        }
        Devices &devices = *pSides[bOurs ? 1 : 0];
        devices.box.SetView(bOurs ? &devices.view : nullptr);
        return devices;
    }

    QLineEdit &edit(bool bOurs) { return bOurs ? *pEdit : stockEdit; }
};

bench::Workload typing(const QString &strText, bool bOurs)
{
    return [=](bench::Run &run) {
        Devices &devices = Devices::get(bOurs);
        QLineEdit &edit = devices.edit(bOurs);
        edit.clear();
        run.time([&] { edit.setText(strText); });
        run.check(devices.view.currentIndex() == stockMatch(devices.model, strText), "the search landed elsewhere");
    };
}

// Return from the first node to the only other hit, the last node of the tree.
bench::Workload returnToTheLastNode(bool bOurs)
{
    return [=](bench::Run &run) {
        Devices &devices = Devices::get(bOurs);
        QLineEdit &edit = devices.edit(bOurs);
        edit.setText(kBoth);
        devices.view.setCurrentIndex(stockMatch(devices.model, kFirstNode));
        run.time([&] { emit edit.returnPressed(); });
        run.check(devices.view.currentIndex() == stockMatch(devices.model, kLastNode), "Return landed elsewhere");
        edit.clear();
    };
}

void compareTyping(const char *szName, const QString &strText)
{
    bench::Comparison(szName, 1.5, typing(strText, true), typing(strText, false));
}

const bool registered = [] {
    compareTyping("ItemViews/search box keystroke, hit at the top of 100k nodes", kFirstNode);
    compareTyping("ItemViews/search box keystroke, hit at the end of 100k nodes", kLastNode);
    compareTyping("ItemViews/search box keystroke, no hit in 100k nodes", kNowhere);
    bench::Comparison("ItemViews/search box Return, next hit at the end of 100k nodes", returnToTheLastNode(true),
                      returnToTheLastNode(false));
    return true;
}();

} // namespace
