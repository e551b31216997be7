/*
 * Clicks the headers of a tool box and calls its item methods, then compares the signals it
 * emitted, the order of its layout and the visibility of its pages. Most tests start from the same
 * three closed pages and attach a signal log once the box is filled, so the filling itself stays
 * out of the log. Taking the log also empties it, so each comparison covers the signals since the
 * previous one. Indices are positions in the box and shift as soon as an item before them goes.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Windows/CustomToolBox.h>

#include <QAbstractButton>
#include <QLayout>
#include <QPointer>

namespace {

// Must equal the object name the box gives its header buttons; otherwise header() finds nothing
// and returns null.
const char kHeaderName[] = "zub_CustomToolBox_toolboxbutton";

// A shown box with the sites "North", "South" and "East", each page named after its site.
struct Sites
{
    Sites()
    {
        for (const char *szSite : {"North", "South", "East"})
            box.AddItem(page(szSite), szSite);
        box.resize(200, 300);
        // Showing the box runs its layout, which gives the headers the y positions that header()
        // sorts by. It also makes isVisible() meaningful for the pages, since a child of a hidden
        // window reports false whether open or closed.
        box.show();
    }

    static QWidget *page(const QString &strName)
    {
        auto *pPage = new QWidget;
        pPage->setObjectName(strName);
        return pPage;
    }

    // Sorts by y because findChildren() does not promise screen order, and insertion in the middle
    // would upset creation order anyway. Hidden headers count too. An index out of range yields
    // null through QList::value().
    QAbstractButton *header(int iIndex) const
    {
        QList<QAbstractButton *> headers = box.findChildren<QAbstractButton *>(kHeaderName);
        std::sort(headers.begin(), headers.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
        return headers.value(iIndex);
    }

    // What the box's layout holds from top to bottom: "[North] North [South] South ...".
    QString column() const
    {
        QStringList entries;
        for (int i = 0; i < box.layout()->count(); ++i) {
            const QWidget *pWidget = box.layout()->itemAt(i)->widget();
            const auto *pHeader = qobject_cast<const QAbstractButton *>(pWidget);
            // A page is listed by object name and a header by its text, so "[South] South" proves
            // that a header sits directly above its own page. Closed pages are listed as well,
            // because a layout keeps its hidden widgets. The layout must hold widgets and no
            // spacers, as pWidget is used without a null check.
            entries << (pHeader ? '[' + pHeader->text() + ']' : pWidget->objectName());
        }
        return entries.join(' ');
    }

    vorel::CustomToolBox box;
};

} // namespace

class CustomToolBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void headerClickOnlyReports();
    void hostOpensAndClosesItems();
    void insertsInPlace_data();
    void insertsInPlace();
    void inheritedCallsKeepWorking();
    void removeItemHandsThePageBack();
    void destroyedPageTakesItsItem();
    void survivesDeletionFromASlot();
    void showsHeadersAndPagesApart();
    void refusesInvalidItems();
};

// A click emits two overloads, the index alone and then the index with the current open state, and
// leaves the page as it was. Opening is up to the host, so the second click reports true after the
// explicit call.
void CustomToolBoxTest::headerClickOnlyReports()
{
    Sites sites;
    support::SignalLog log(&sites.box);
    QTest::mouseClick(sites.header(1), Qt::LeftButton);
    QCOMPARE(log.take(), "SignalClickedItem(1) SignalClickedItem(1,false)");
    QVERIFY(!sites.box.IsExpanded(1));

    sites.box.SetExpandOrCollapseIndex(1, true);
    QTest::mouseClick(sites.header(1), Qt::LeftButton);
    // The first entry comes from the call above, not from the click: the log was not taken in
    // between.
    QCOMPARE(log.take(), "SignalExpandOrCollapse(1,true) SignalClickedItem(1) SignalClickedItem(1,true)");
}

void CustomToolBoxTest::hostOpensAndClosesItems()
{
    Sites sites;
    support::SignalLog log(&sites.box);
    sites.box.SetExpandOrCollapseIndex(0, true);
    sites.box.SetExpandOrCollapseWidget(sites.box.GetWidget(2), true);
    // Item 2 is already open through the call by widget, so this repetition adds no signal: three
    // calls, two entries.
    sites.box.SetExpandOrCollapseIndex(2, true);
    QCOMPARE(log.take(), "SignalExpandOrCollapse(0,true) SignalExpandOrCollapse(2,true)");
    QVERIFY(sites.box.GetWidget(0)->isVisible());
    // Opening one item leaves the others open, unlike a plain QToolBox with its single current
    // page.
    QVERIFY(sites.box.GetWidget(2)->isVisible());
    QVERIFY(!sites.box.GetWidget(1)->isVisible());

    sites.box.SetExpandOrCollapseIndex(0, false);
    QCOMPARE(log.take(), "SignalExpandOrCollapse(0,false)");
    QVERIFY(!sites.box.GetWidget(0)->isVisible());
    QVERIFY(sites.box.IsExpanded(2));

    QWidget stranger;
    // Has to be announced before the call; the test also fails if the warning does not arrive.
    QTest::ignoreMessage(QtWarningMsg, "CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
    sites.box.SetExpandOrCollapseWidget(&stranger, true);
    QCOMPARE(log.take(), "");
}

void CustomToolBoxTest::insertsInPlace_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("column");

    QTest::newRow("first") << 0 << 0 << "[West] West [North] North [South] South [East] East";
    QTest::newRow("middle") << 2 << 2 << "[North] North [South] South [West] West [East] East";
    // Both 7 and -1 mean "append", and with three items present the new one gets index 3.
    QTest::newRow("past the end") << 7 << 3 << "[North] North [South] South [East] East [West] West";
    QTest::newRow("negative") << -1 << 3 << "[North] North [South] South [East] East [West] West";
}

void CustomToolBoxTest::insertsInPlace()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    QFETCH(QString, column);

    Sites sites;
    // Limits the log to this one signal, so other signals of an insertion cannot disturb the
    // comparison.
    support::SignalLog log(&sites.box, {"SingnalItemInserted"});
    QWidget *pPage = Sites::page("West");
    QCOMPARE(sites.box.InsertItem(index, pPage, "West"), expected);
    QCOMPARE(log.take(), QString("SingnalItemInserted(%1)").arg(expected));
    QCOMPARE(sites.column(), column);
    QCOMPARE(sites.box.IndexOf(pPage), expected);
    // The box is on screen, so this shows that a new item starts closed.
    QVERIFY(!pPage->isVisible());
    QCOMPARE(sites.box.InsertItem(0, nullptr, "Nothing"), -1);
    // Three sites plus "West"; the null page was refused and added nothing.
    QCOMPARE(sites.box.GetItemCount(), 4);
}

// QToolBox's own item calls still reach the layout it installed.
void CustomToolBoxTest::inheritedCallsKeepWorking()
{
    Sites sites;
    sites.box.addItem(Sites::page("Base"), "Base");
    sites.box.AddItem(Sites::page("West"), "West");
    QCOMPARE(sites.box.GetItemCount(), 4);
    // "Base" came in through the inherited addItem() and is not counted as an item, so "West" gets
    // index 3 and the total stays at 4.
    QCOMPARE(sites.box.IndexOf(sites.box.findChild<QWidget *>("West")), 3);
    QCOMPARE(sites.box.layout()->contentsMargins(), QMargins());
    QCOMPARE(sites.box.layout()->spacing(), 0);
}

void CustomToolBoxTest::removeItemHandsThePageBack()
{
    Sites sites;
    sites.box.SetExpandOrCollapseIndex(1, true);
    // Becomes null if the page is deleted, which lets the check below prove that removal spares
    // it.
    const QPointer<QWidget> pSouth = sites.box.GetWidget(1);
    support::SignalLog log(&sites.box);

    sites.box.RemoveItem(1);
    // No item has this index, so the call leaves the two remaining items alone.
    sites.box.RemoveItem(5);
    QVERIFY(pSouth);
    QVERIFY(!pSouth->isVisible());
    // The page leaves the layout and is hidden but remains a child of the box, which will delete
    // it unless the caller does so first.
    QCOMPARE(pSouth->parentWidget(), &sites.box);
    QCOMPARE(sites.column(), "[North] North [East] East");
    QCOMPARE(sites.box.findChildren<QAbstractButton *>(kHeaderName).size(), 2);
    QCOMPARE(sites.box.IndexOf(sites.box.findChild<QWidget *>("East")), 1);

    // A removed page has no item any more, so its destruction must not take another item along.
    delete pSouth;
    QCOMPARE(sites.box.GetItemCount(), 2);
    QCOMPARE(log.take(), "");
}

void CustomToolBoxTest::destroyedPageTakesItsItem()
{
    Sites sites;
    delete sites.box.GetWidget(0);
    QCOMPARE(sites.column(), "[South] South [East] East");
    QCOMPARE(sites.box.GetItemCount(), 2);
    QCOMPARE(sites.box.GetItemText(0), "South");
    // The deleted page's header is gone at once, without a turn of the event loop, and "South" has
    // moved from index 1 to 0.
    QCOMPARE(sites.box.findChildren<QAbstractButton *>(kHeaderName).size(), 2);
}

void CustomToolBoxTest::survivesDeletionFromASlot()
{
    Sites sites;
    // The slot deletes the page, and with it the item, while the box is still handling the click
    // on that item's header.
    connect(&sites.box, qOverload<int>(&vorel::CustomToolBox::SignalClickedItem), &sites.box,
            [&](int iIndex) { delete sites.box.GetWidget(iIndex); });
    QTest::mouseClick(sites.header(1), Qt::LeftButton);
    QCOMPARE(sites.column(), "[North] North [East] East");

    auto *pBox = new vorel::CustomToolBox;
    pBox->AddItem(Sites::page("North"), "North");
    pBox->show();
    // Here the box itself goes. The one-argument signal is emitted first, so the box no longer
    // exists when the two-argument one would be due.
    connect(pBox, qOverload<int>(&vorel::CustomToolBox::SignalClickedItem), [&] { delete pBox; });
    QTest::mouseClick(pBox->findChild<QAbstractButton *>(kHeaderName), Qt::LeftButton);
}

void CustomToolBoxTest::showsHeadersAndPagesApart()
{
    Sites sites;
    sites.box.SetItemVisible(0, false);
    sites.box.SetItemVisible(0, true);
    QVERIFY(sites.box.IsItemVisible(0));
    // Hiding and showing an item again brings back its header without opening its page.
    QVERIFY(!sites.box.GetWidget(0)->isVisible());

    sites.box.SetExpandOrCollapseIndex(0, true);
    sites.box.SetItemTitleVisible(0, false);
    // IsItemVisible() follows the header, so it reports false although the page is still on
    // screen.
    QVERIFY(!sites.box.IsItemVisible(0));
    QVERIFY(sites.box.GetWidget(0)->isVisible());
    sites.box.SetItemVisible(0, false);
    QVERIFY(!sites.box.GetWidget(0)->isVisible());

    sites.box.SetItemEnabled(1, false);
    QVERIFY(!sites.box.IsItemEnabled(1));
    QVERIFY(!sites.box.GetWidget(1)->isEnabled());

    sites.box.SetItemText(2, "East gate");
    sites.box.SetItemToolTip(2, "Four cameras");
    // The first header is hidden by now but still counted by header(), so "East" remains number 2.
    QCOMPARE(sites.header(2)->text(), "East gate");
    QCOMPARE(sites.box.GetItemToolTip(2), "Four cameras");
}

void CustomToolBoxTest::refusesInvalidItems()
{
    Sites sites;
    support::SignalLog log(&sites.box);
    // The two values just outside the valid range 0 to 2. Setters ignore them and getters answer
    // with false, null or an empty value.
    for (int iIndex : {-1, 3}) {
        sites.box.SetExpandOrCollapseIndex(iIndex, true);
        sites.box.SetItemText(iIndex, "Lost");
        sites.box.SetItemVisible(iIndex, false);
        QVERIFY(!sites.box.IsExpanded(iIndex));
        QVERIFY(!sites.box.IsItemEnabled(iIndex));
        QVERIFY(!sites.box.IsItemVisible(iIndex));
        QCOMPARE(sites.box.GetWidget(iIndex), nullptr);
        QCOMPARE(sites.box.GetItemText(iIndex), QString());
        QVERIFY(sites.box.GetItemIcon(iIndex).isNull());
    }
    QCOMPARE(sites.box.IndexOf(nullptr), -1);
    QCOMPARE(log.take(), "");
}

HALVEX_TEST_MAIN(CustomToolBoxTest)
#include "CustomToolBoxTest.moc"
