/*
 * Builds small trees from text such as "Site[Cam1 Cam2]", shows them in a vorel::TreeView and
 * checks how the view passes ticks around, expands and collapses, reports clicks and hovering,
 * shows tips, fits a column and draws grid lines. A Fixture ties one model to one view and opens
 * every node; a test then writes to the model, calls the view or sends it events. states() turns
 * the model back into text with check states, so a whole tree is compared as one string, and
 * find() gets a row by its name. A function ending in _data supplies the rows that its partner
 * fetches one at a time. Tests that click or measure cells show the view and wait until it is
 * exposed, because cell geometry is needed.
 */
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"
#include "TreeText.h"

#include <vorel/ItemViews/AbstractItemViewDelegate.h>
#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/TreeView.h>

#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QStandardItemModel>
#include <QToolTip>

#include <algorithm>

namespace {

// "Root[Site[Cam1 Cam2]]": checkable, unchecked rows.
void fill(QStandardItem *pParent, const QString &strTree)
{
    // The text is parsed by treetext::fill, and the callback only decides which item a name
    // becomes. Each row gets a check state from the start; states() would print a row without one
    // as "Cam1:".
    treetext::fill(pParent, strTree, [](const QString &strName) {
        auto *pItem = new QStandardItem(strName);
        pItem->setCheckable(true);
        pItem->setCheckState(Qt::Unchecked);
        return pItem;
    });
}

// "Root:1[Site:1[Cam1:2 Cam2:0]]": each row's name and check state.
QString states(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    // Reads column 0 only, so boxes in other columns never appear in the result. The recursion
    // ends at rows without children, which get no brackets: "Cam1:2", not "Cam1:2[]".
    QStringList rows;
    for (int iRow = 0; iRow < model.rowCount(parent); ++iRow) {
        const QModelIndex index = model.index(iRow, 0, parent);
        QString strRow = index.data().toString() + ':' + index.data(Qt::CheckStateRole).toString();
        if (model.rowCount(index) > 0)
            strRow += '[' + states(model, index) + ']';
        rows << strRow;
    }
    return rows.join(' ');
}

// Searches the whole tree from the first top-level row and stops at the first exact match in
// column 0. Names therefore have to be unique within a test's tree. An unknown name or an empty
// model gives an invalid index.
QModelIndex find(const QAbstractItemModel &model, const QString &strName)
{
    const QModelIndexList hits =
        model.match(model.index(0, 0), Qt::DisplayRole, strName, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return hits.value(0);
}

// Announces every write, changed or not, and refuses check states on rows named "Locked".
class StubbornModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    // The combination is hostile to a handler that writes in answer to dataChanged: a refused
    // write leaves the old state standing, and a write that changes nothing is still announced,
    // which calls the handler again.
    bool setData(const QModelIndex &index, const QVariant &value, int iRole) override
    {
        // Only check states are refused, and only by prefix, so "Locked1" and "Locked2" both keep
        // the state they were built with while their names can still be changed.
        if (iRole == Qt::CheckStateRole && index.data().toString().startsWith("Locked"))
            return false;
        // Has to be read before the write; afterwards the stored value would equal the new one
        // every time.
        const bool bChanged = index.data(iRole) != value;
        const bool bWritten = QStandardItemModel::setData(index, value, iRole);
        // QStandardItemModel is silent when a value stays the same, so the signal is added for
        // that case alone. Emitting it for a changed value too would announce the write twice.
        if (bWritten && !bChanged)
            emit dataChanged(index, index, {iRole});
        return bWritten;
    }
};

// A host delegate that reports a hit on the left half of every cell as the first pixmap.
class HalfCellDelegate : public vorel::AbstractItemViewDelegate
{
    Q_OBJECT

public:
    using AbstractItemViewDelegate::AbstractItemViewDelegate;

    // Number of hover events that have reached this delegate; it starts at zero for each delegate.
    int m_iHovers = 0;

public Q_SLOTS:
    // The index is tested first, so a click on no cell answers NoneRole whatever its position. The
    // centre itself counts as the right half: in a cell covering x 0 to 99 the centre is 49, so x
    // 48 is a hit and x 49 is not.
    vorel::ItemDataRole OnMouseEvent(QMouseEvent *pEvent, QAbstractItemView *, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
    {
        return index.isValid() && pEvent->pos().x() < option.rect.center().x() ? vorel::FirstPixmapRole
                                                                               : vorel::NoneRole;
    }
    void OnHoverEvent(QHoverEvent *, QAbstractItemView *, const QStyleOptionViewItem &, const QModelIndex &)
    {
        ++m_iHovers;
    }
};

// One model with its view, every node expanded after construction. Tests that start from a
// collapsed tree have to call CollapseAll themselves.
struct Fixture
{
    // Takes ownership of pModel. Tests pass a subclass of QStandardItemModel here when the model
    // has to misbehave.
    explicit Fixture(const QString &strTree, QStandardItemModel *pModel = new QStandardItemModel)
        : model(pModel)
    {
        // The rows go in before the view is attached, so building the tree sends the view no
        // signals and expandAll finds every node in place.
        fill(model->invisibleRootItem(), strTree);
        view.setModel(model.get());
        view.expandAll();
    }

    // Writes through the model, as a host would, and leaves the rest to the view. Callers compare
    // states as soon as this returns, so propagation has to finish inside the call. An unknown
    // name writes nothing and shows up only in the later comparison.
    void setState(const QString &strName, Qt::CheckState state)
    {
        model->setData(find(*model, strName), state, Qt::CheckStateRole);
    }

    // Declared before the view and so destroyed after it: the view goes first, while its model
    // still exists.
    std::unique_ptr<QStandardItemModel> model;
    vorel::TreeView view;
};

} // namespace

// QTest runs the private slots as test functions, with initTestCase before the others, and repeats
// a slot for each row of its _data partner.
class TreeViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void propagatesTicks_data();
    void propagatesTicks();
    void followsRowChanges();
    void recomputesAfterRefusedWritesOnce();
    void stopsWhenSwitchedOff();
    void expandsAndReportsSubtrees_data();
    void expandsAndReportsSubtrees();
    void expandsTheSameNodesWhetherOrNotAHostListens_data();
    void expandsTheSameNodesWhetherOrNotAHostListens();
    void survivesHostSlotsThatReshapeTheTree_data();
    void survivesHostSlotsThatReshapeTheTree();
    void walksSkipChildrenThatCannotBeIndexed();
    void reportsClicksWithTheDelegatesAnswer();
    void survivesDeletionFromAClickSlot();
    void tellsTheDelegateOfHovering();
    void showsCellTextAsPlainTip();
    void fitsTheColumnOnceAfterABurst();
    void drawsGridLinesOnRequest();
};

// Registering the qualified name lets the meta-object system handle this type by name, for
// instance as a signal argument kept in a QVariant. Once, ahead of all tests, is enough.
void TreeViewTest::initTestCase()
{
    qRegisterMetaType<vorel::ItemDataRole>("vorel::ItemDataRole");
}

void TreeViewTest::propagatesTicks_data()
{
    QTest::addColumn<QString>("tree");
    // The digits are Qt::CheckState values: 0 unchecked, 1 partially checked, 2 checked.
    QTest::addColumn<QStringList>("ticks"); // "name:state", applied in order
    QTest::addColumn<QString>("expected");

    const QString site = "Root[Site[Cam1 Cam2] Gate[Cam3]]";
    QTest::newRow("ticking a parent ticks its subtree")
        << site << QStringList{"Root:2"} << "Root:2[Site:2[Cam1:2 Cam2:2] Gate:2[Cam3:2]]";
    // Root:2 first ticks everything. Clearing Cam1 leaves Site with 0 and 2, hence 1, and Root
    // with 1 and 2, hence 1 as well. Gate lies on another branch and keeps its 2.
    QTest::newRow("clearing one leaf makes every ancestor partial")
        << site << QStringList{"Root:2", "Cam1:0"} << "Root:1[Site:1[Cam1:0 Cam2:2] Gate:2[Cam3:2]]";
    // Two separate ticks: after the first Site is partial, after the second both its children are
    // 2 and so is Site. Root still has Gate at 0 and stays partial.
    QTest::newRow("the second of two ticks completes the parent")
        << site << QStringList{"Cam1:2", "Cam2:2"} << "Root:1[Site:2[Cam1:2 Cam2:2] Gate:0[Cam3:0]]";
    QTest::newRow("all leaves ticked complete the root")
        << site << QStringList{"Cam1:2", "Cam2:2", "Cam3:2"} << "Root:2[Site:2[Cam1:2 Cam2:2] Gate:2[Cam3:2]]";
    // Cam1 is Site's only child and is itself partial, so no child of Site is fully ticked. Site
    // must become 1 all the same, not 0.
    QTest::newRow("a partial child makes the parent partial")
        << "Site[Cam1[Lens1 Lens2]]" << QStringList{"Lens1:2"} << "Site:1[Cam1:1[Lens1:2 Lens2:0]]";
    QTest::newRow("clearing the last ticked child clears the parent")
        << site << QStringList{"Cam1:2", "Cam1:0"} << "Root:0[Site:0[Cam1:0 Cam2:0] Gate:0[Cam3:0]]";
    // The parent of both rows is the invisible root, which has no box of its own. Ticking Site
    // therefore has neither an ancestor to update nor any effect on its sibling.
    QTest::newRow("top-level rows are never aggregated") << "Site Gate" << QStringList{"Site:2"} << "Site:2 Gate:0";
}

void TreeViewTest::propagatesTicks()
{
    QFETCH(QString, tree);
    QFETCH(QStringList, ticks);
    QFETCH(QString, expected);

    Fixture fixture(tree);
    // Splits at the colon: "Cam1:0" writes state 0 to the row Cam1. Each tick has spread through
    // the tree before the next one is applied, so the order in the list matters.
    for (const QString &strTick : ticks)
        fixture.setState(strTick.section(':', 0, 0), Qt::CheckState(strTick.section(':', 1).toInt()));
    QCOMPARE(states(*fixture.model), expected);
}

// Aggregates must follow inserted and removed rows, not only changed check states.
void TreeViewTest::followsRowChanges()
{
    Fixture fixture("Site[Cam1[Lens1 Lens2]] Gate[Cam2]");
    // One lens of two makes Cam1 partial and, through it, Site: a partial state on two levels
    // before rows start to change.
    fixture.setState("Lens1", Qt::Checked);
    QCOMPARE(states(*fixture.model), "Site:1[Cam1:1[Lens1:2 Lens2:0]] Gate:0[Cam2:0]");

    // A new unchecked row keeps a partial parent partial and leaves the grandchildren alone.
    fill(fixture.model->itemFromIndex(find(*fixture.model, "Site")), "Cam9");
    // Cam9 arrives unchecked beside a partial Cam1, so Site stays 1. Had the view pushed Site's
    // state downwards here, the tick on Lens1 would have been lost.
    QCOMPARE(states(*fixture.model), "Site:1[Cam1:1[Lens1:2 Lens2:0] Cam9:0] Gate:0[Cam2:0]");

    // Cam2 is Gate's only child, so this tick completes Gate. Its removal then leaves Gate without
    // children, and an empty set of children counts as unchecked.
    fixture.setState("Cam2", Qt::Checked);
    QCOMPARE(find(*fixture.model, "Gate").data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    fixture.model->removeRow(0, find(*fixture.model, "Gate"));
    QCOMPARE(find(*fixture.model, "Gate").data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    // Column 1 boxes take no part.
    auto *pOther = new QStandardItem("spare");
    // The box is ticked before it enters the model and cleared once inside, so the view meets
    // column 1 both as a new cell and as a changed one. Gate must read unchecked after both.
    pOther->setCheckable(true);
    pOther->setCheckState(Qt::Checked);
    // Gate has no children at this point; setChild makes room by adding a row, whose column 0 cell
    // stays without an item.
    fixture.model->itemFromIndex(find(*fixture.model, "Gate"))->setChild(0, 1, pOther);
    pOther->setCheckState(Qt::Unchecked);
    QCOMPARE(find(*fixture.model, "Gate").data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TreeViewTest::recomputesAfterRefusedWritesOnce()
{
    // Writing the unchanged aggregate back would come round again through the handler for ever.
    Fixture fixture("Site[Cam1 Locked1] Gate[Locked2]", new StubbornModel);
    // Attached after the tree is built, so it counts only the changes that follow from the two
    // ticks.
    QSignalSpy changes(fixture.model.get(), &QAbstractItemModel::dataChanged);
    // Site's tick reaches Cam1 but is refused by Locked1. The children then hold 2 and 0, so Site
    // has to drop from the 2 just written to 1.
    fixture.setState("Site", Qt::Checked);
    QCOMPARE(states(*fixture.model), "Site:1[Cam1:2 Locked1:0] Gate:0[Locked2:0]");
    // Here the only child refuses, so nothing below Gate changes and Gate itself has to return to
    // 0.
    fixture.setState("Gate", Qt::Checked);
    QCOMPARE(states(*fixture.model), "Site:1[Cam1:2 Locked1:0] Gate:0[Locked2:0]");
    // The bound leaves room for the writes both ticks need, but not for a handler that keeps
    // answering its own announcements.
    QVERIFY(changes.count() < 10);
}

void TreeViewTest::stopsWhenSwitchedOff()
{
    Fixture fixture("Site[Cam1 Cam2]");
    // Switched off once the tree stands. What follows touches a parent, a child and a row, the
    // kinds of change the view otherwise reacts to.
    fixture.view.SetAutoChangeCheckbox(false);
    fixture.setState("Site", Qt::Checked);
    fixture.setState("Cam1", Qt::Checked);
    fixture.model->removeRow(1, find(*fixture.model, "Site"));
    QCOMPARE(states(*fixture.model), "Site:2[Cam1:2]");
}

void TreeViewTest::expandsAndReportsSubtrees_data()
{
    QTest::addColumn<QString>("action"); // what is done to which node after collapsing everything
    QTest::addColumn<QString>("node");
    // The digits are ExpandState values written as numbers. A dash stands for GetExpandState
    // returning false, as it does for Cam1, which has no children.
    QTest::addColumn<QString>("expected"); // state of the root, of Site and of Cam1; "-" for none

    QTest::newRow("all collapsed") << ""
                                   << ""
                                   << "0 0 -";
    QTest::newRow("all expanded") << "expand"
                                  << ""
                                  << "1 2 -";
    QTest::newRow("one subtree expanded") << "expand"
                                          << "Site"
                                          << "1 2 -";
    // Opens Site through QTreeView's own expand, which leaves Cam2 below it closed. Site answers 1
    // here, against 2 when its whole subtree is open.
    QTest::newRow("only the top of a subtree") << "expand one"
                                               << "Site"
                                               << "1 1 -";
    QTest::newRow("expanded, then a subtree collapsed") << "collapse"
                                                        << "Site"
                                                        << "0 0 -";
}

void TreeViewTest::expandsAndReportsSubtrees()
{
    QFETCH(QString, action);
    QFETCH(QString, node);
    QFETCH(QString, expected);

    Fixture fixture("Site[Cam1 Cam2[Lens]] Gate");
    // Records expanded only, so the CollapseAll that follows adds nothing to the count.
    QSignalSpy expanded(&fixture.view, &QTreeView::expanded);
    // The fixture starts fully open, and a node that is already open sends no signal when expanded
    // again.
    fixture.view.CollapseAll({});
    const QModelIndex index = node.isEmpty() ? QModelIndex() : find(*fixture.model, node);
    if (action == "expand") {
        // Leaves are counted as well: Site, Cam1, Cam2 and Lens make 4, and the whole tree adds
        // Gate for 5.
        fixture.view.ExpandAll(index);
        // One signal per node: the node itself and its descendants.
        QCOMPARE(expanded.count(), node.isEmpty() ? 5 : 4);
    } else if (action == "expand one") {
        fixture.view.expand(index);
    } else if (action == "collapse") {
        // Everything is opened first to show that collapsing stays within the subtree: Cam2 below
        // Site closes, while Gate beside Site stays open.
        fixture.view.ExpandAll({});
        fixture.view.CollapseAll(index);
        QVERIFY(!fixture.view.isExpanded(find(*fixture.model, "Cam2")));
        QVERIFY(fixture.view.isExpanded(find(*fixture.model, "Gate")));
    }

    QStringList answers;
    for (const QModelIndex &at : {QModelIndex(), find(*fixture.model, "Site"), find(*fixture.model, "Cam1")}) {
        // Not one of the answers, yet a value the enumeration can hold.
        auto state = vorel::TreeView::ExpandState(3);
        // The return value says whether there is an answer, and state is written only in that
        // case. The preset 3 would show in the string if true came back without a write, and it
        // must survive when false comes back.
        answers << (fixture.view.GetExpandState(state, at) ? QString::number(state) : "-");
        if (answers.last() == "-")
            QCOMPARE(int(state), 3);
    }
    QCOMPARE(answers.join(' '), expected);
}

void TreeViewTest::expandsTheSameNodesWhetherOrNotAHostListens_data()
{
    QTest::addColumn<QString>("hidden");  // a row hidden before expanding, or none
    QTest::addColumn<QString>("flagged"); // a parent that claims never to have children, or none
    QTest::addColumn<bool>("phantoms");   // the model reports children it cannot index

    QTest::newRow("plain tree") << ""
                                << "" << false;
    QTest::newRow("hidden row") << "Cam2"
                                << "" << false;
    QTest::newRow("parent flagged childless") << ""
                                              << "Cam2" << false;
    QTest::newRow("unindexable children") << ""
                                          << "" << true;
}

// Expands the same tree once with a slot on the expanded signal and once without, and requires the
// same nodes to be open afterwards. Whether anyone listens must not change the result.
void TreeViewTest::expandsTheSameNodesWhetherOrNotAHostListens()
{
    QFETCH(QString, hidden);
    QFETCH(QString, flagged);
    QFETCH(bool, phantoms);

    // "Site:1 Cam1:1 ...": each node and whether it is expanded, after expanding the root's subtree.
    const auto expandedNodes = [&](bool bListening) {
        Fixture fixture("Site[Cam1 Cam2[Lens]] Gate[Door]",
                        phantoms ? new treetext::PhantomRowsModel : new QStandardItemModel);
        // Set after the tree is filled, so the flag contradicts the model: Cam2 still holds Lens.
        if (!flagged.isEmpty()) {
            QStandardItem *pItem = fixture.model->itemFromIndex(find(*fixture.model, flagged));
            pItem->setFlags(pItem->flags() | Qt::ItemNeverHasChildren);
        }
        // Closes everything and reopens Gate alone. ExpandAll then meets one node that is already
        // open, which sends no signal although its child Door does.
        fixture.view.CollapseAll({});
        fixture.view.expand(find(*fixture.model, "Gate"));
        if (!hidden.isEmpty()) {
            const QModelIndex row = find(*fixture.model, hidden);
            fixture.view.setRowHidden(row.row(), row.parent(), true);
        }
        QStringList order;
        if (bListening) {
            // Connected after the preparation, so order holds only the signals of the ExpandAll
            // below.
            connect(&fixture.view, &QTreeView::expanded, &fixture.view,
                    [&](const QModelIndex &index) { order << index.data().toString(); });
        }
        fixture.view.ExpandAll({});
        QStringList nodes;
        // Asks about leaves too, since they are also marked as expanded.
        for (const char *szName : {"Site", "Cam1", "Cam2", "Lens", "Gate", "Door"})
            nodes << szName + QString(':') + QString::number(fixture.view.isExpanded(find(*fixture.model, szName)));
        return qMakePair(nodes.join(' '), order.join(' '));
    };

    const auto listened = expandedNodes(true);
    // Only the node states are compared. The signal order is empty in the run without a listener.
    QCOMPARE(expandedNodes(false).first, listened.first);
    // Exact answers are fixed for the plain tree alone; the other rows require no more than
    // agreement between the two runs. Gate is missing from the order because it was open
    // beforehand.
    if (hidden.isEmpty() && flagged.isEmpty() && !phantoms) {
        QCOMPARE(listened.first, "Site:1 Cam1:1 Cam2:1 Lens:1 Gate:1 Door:1");
        QCOMPARE(listened.second, "Site Cam1 Cam2 Lens Door");
    }
}

void TreeViewTest::survivesHostSlotsThatReshapeTheTree_data()
{
    QTest::addColumn<bool>("collapsing");
    QTest::addColumn<QString>("node");      // whose signal the host's slot answers
    QTest::addColumn<QString>("change");    // what the slot does then
    QTest::addColumn<QString>("signalled"); // the nodes signalled, in order

    QTest::newRow("expand, model cleared") << false << "Site"
                                           << "clear"
                                           << "Site";
    // Cam1's slot removes Site, its own parent. The walk ends there: Gate is still in the model,
    // yet it is not signalled.
    QTest::newRow("expand, ancestor removed") << false << "Cam1"
                                              << "remove Site"
                                              << "Site Cam1";
    QTest::newRow("expand, another model set") << false << "Site"
                                               << "other model"
                                               << "Site";
    QTest::newRow("expand, view and model deleted") << false << "Site"
                                                    << "delete"
                                                    << "Site";
    QTest::newRow("collapse, model cleared") << true << "Site"
                                             << "clear"
                                             << "Site";
    QTest::newRow("collapse, view and model deleted") << true << "Site"
                                                      << "delete"
                                                      << "Site";
}

// The host's slot changes or destroys the tree while ExpandAll or CollapseAll is still walking it.
// The walk has to notice and stop, so the expected list ends with the node whose signal was
// answered.
void TreeViewTest::survivesHostSlotsThatReshapeTheTree()
{
    QFETCH(bool, collapsing);
    QFETCH(QString, node);
    QFETCH(QString, change);
    QFETCH(QString, signalled);

    // Allocated on the heap because the slot may delete view and model together in the middle of
    // the call.
    auto *pFixture = new Fixture("Site[Cam1[Lens] Cam2] Gate[Door]");
    // Turns null when the view is destroyed, which later tells whether the fixture is still there
    // to be deleted.
    QPointer<vorel::TreeView> view(&pFixture->view);
    QStandardItemModel other;
    // The fixture starts expanded, which suits the collapsing rows. The expanding rows have to
    // close the tree first, or no node would signal.
    if (!collapsing)
        view->CollapseAll({});
    QStringList order;
    const auto answer = [&](const QModelIndex &index) {
        // The name is read before the change, because the index belongs to a model that may be
        // emptied or gone afterwards.
        order << index.data().toString();
        if (index.data().toString() != node)
            return;
        if (change == "clear")
            pFixture->model->clear();
        else if (change == "remove Site")
            pFixture->model->removeRow(0);
        else if (change == "other model")
            pFixture->view.setModel(&other);
        else
            delete pFixture;
    };
    // Connected only now, so the preparing CollapseAll is not recorded and cannot set off the
    // change too early.
    connect(view, collapsing ? &QTreeView::collapsed : &QTreeView::expanded, this, answer);
    if (collapsing)
        view->CollapseAll({});
    else
        view->ExpandAll({});
    QCOMPARE(order.join(' '), signalled);
    QCOMPARE(!view, change == "delete");
    if (view)
        delete pFixture;
}

void TreeViewTest::walksSkipChildrenThatCannotBeIndexed()
{
    Fixture fixture("Site[Cam1] Gate", new treetext::PhantomRowsModel);
    fixture.view.ExpandAll({});
    fixture.view.CollapseAll({});
    // Preset to the opposite of the expected answer, so the comparison passes only if
    // GetExpandState really writes its result.
    vorel::TreeView::ExpandState state = vorel::TreeView::AllExpanded;
    QVERIFY(fixture.view.GetExpandState(state, {}));
    QCOMPARE(state, vorel::TreeView::AllCollapsed);
    // Passing a tick down is also a walk over children. It has to reach Cam1, the child that can
    // be indexed, despite the ones that cannot.
    fixture.setState("Site", Qt::Checked);
    QCOMPARE(fixture.model->item(0)->child(0)->checkState(), Qt::Checked);
}

void TreeViewTest::reportsClicksWithTheDelegatesAnswer()
{
    Fixture fixture("Site Gate");
    fixture.view.setItemDelegate(new HalfCellDelegate(&fixture.view));
    fixture.view.resize(200, 120);
    fixture.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    support::SignalLog log(&fixture.view, {"SignalClicked", "SignalDoubleClicked"});

    // Row 1 is Gate, which is why the log entries below start with 1:0.
    const QRect cell = fixture.view.visualRect(fixture.model->index(1, 0));
    QWidget *pViewport = fixture.view.viewport();
    // Two pixels from the left edge lie in the half the delegate reports as a hit. The plain
    // signal comes first, then the one carrying the delegate's role.
    QTest::mouseClick(pViewport, Qt::LeftButton, {}, QPoint(cell.left() + 2, cell.center().y()));
    QCOMPARE(log.take(), QString("SignalClicked(1:0) SignalClicked(1:0,%1)").arg(vorel::FirstPixmapRole));
    // The right half makes the delegate answer NoneRole, and the signal with a role is left out.
    QTest::mouseClick(pViewport, Qt::LeftButton, {}, QPoint(cell.right() - 2, cell.center().y()));
    QCOMPARE(log.take(), "SignalClicked(1:0)");
    QTest::mouseClick(pViewport, Qt::RightButton, {}, cell.center());
    QCOMPARE(log.take(), "");
    // Near the bottom of the viewport, below the two rows, there is no cell. The click is still
    // reported, with an invalid index that the log shows as -1:-1.
    QTest::mouseClick(pViewport, Qt::LeftButton, {}, QPoint(cell.right() - 2, pViewport->height() - 2));
    QCOMPARE(log.take(), "SignalClicked(-1:-1)");
    // A double click counts as a click, a double click and one more click, in that order.
    support::doubleClick(pViewport, QPoint(cell.right() - 2, cell.center().y()));
    QCOMPARE(log.take(), "SignalClicked(1:0) SignalDoubleClicked(1:0) SignalClicked(1:0)");

    // Any other delegate is not asked, but the click still counts.
    fixture.view.setItemDelegate(new QStyledItemDelegate(&fixture.view));
    QTest::mouseClick(pViewport, Qt::LeftButton, {}, QPoint(cell.left() + 2, cell.center().y()));
    QCOMPARE(log.take(), "SignalClicked(1:0)");
}

void TreeViewTest::survivesDeletionFromAClickSlot()
{
    auto *pFixture = new Fixture("Site");
    // The click lands in the delegate's left half, where a second signal would normally follow the
    // first. With the view deleted by the first, nothing more may be sent.
    pFixture->view.setItemDelegate(new HalfCellDelegate(&pFixture->view));
    pFixture->view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pFixture->view));
    QPointer<vorel::TreeView> view(&pFixture->view);
    // Listens to the overload without a role, the first of the two to be sent. The receiver is the
    // test object, which outlives the fixture.
    connect(view, qOverload<const QModelIndex &>(&vorel::TreeView::SignalClicked), this, [&] { delete pFixture; });
    const QRect cell = view->visualRect(pFixture->model->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(2, 2));
    QVERIFY(!view);
}

void TreeViewTest::tellsTheDelegateOfHovering()
{
    Fixture fixture("Site Gate");
    auto *pDelegate = new HalfCellDelegate(&fixture.view);
    fixture.view.setItemDelegate(pDelegate);
    // Without this attribute Qt sends the viewport no hover events when the mouse moves, so
    // setting the delegate has to turn it on.
    QVERIFY(fixture.view.viewport()->testAttribute(Qt::WA_Hover));
    QHoverEvent move(QEvent::HoverMove, QPointF(5, 5), QPointF(1, 1));
    // Delivered directly and handled before sendEvent returns, so the view need not be shown and
    // the count can be read at once.
    QCoreApplication::sendEvent(fixture.view.viewport(), &move);
    QCOMPARE(pDelegate->m_iHovers, 1);
}

void TreeViewTest::showsCellTextAsPlainTip()
{
    Fixture fixture("Site Gate Door");
    // Three cases: row 0 has text but no tip, row 1 has a tip equal to its text, and row 2 has a
    // tip that differs from its text.
    fixture.model->item(0)->setText("<b>Lobby</b>");
    fixture.model->item(1)->setText("<i>Gate</i>");
    // A tip that merely repeats the cell's text is treated like the text and escaped.
    fixture.model->item(1)->setToolTip("<i>Gate</i>");
    // This tip says something other than "Door", so it counts as the host's own markup and has to
    // arrive unchanged.
    fixture.model->item(2)->setToolTip("<b>Door</b> 3");
    fixture.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));

    // Sends the help event for the centre of the cell and reads back the text of the application's
    // current tip. QHelpEvent wants the position twice, within the viewport and on the screen.
    const auto tipAt = [&](int iRow) {
        const QRect cell = fixture.view.visualRect(fixture.model->index(iRow, 0));
        QHelpEvent help(QEvent::ToolTip, cell.center(), fixture.view.viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(fixture.view.viewport(), &help);
        return QToolTip::text();
    };
    // Outside text is shown as it stands: no markup of its own survives.
    QVERIFY(tipAt(0).contains("&lt;b&gt;Lobby"));
    QVERIFY(tipAt(1).contains("&lt;i&gt;Gate"));
    QCOMPARE(tipAt(2), "<b>Door</b> 3");
    // The tip is shared by the whole application and would otherwise remain for the tests that
    // follow.
    QToolTip::hideText();
}

void TreeViewTest::fitsTheColumnOnceAfterABurst()
{
    Fixture fixture("Site Gate");
    // By default a QTreeView header stretches its last section. A second column takes on that role
    // and leaves column 0 free to follow its contents.
    fixture.model->setColumnCount(2);
    fixture.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    // Attached once the view is shown, so resizes from the first layout are not counted.
    QSignalSpy resized(fixture.view.header(), &QHeaderView::sectionResized);
    fixture.view.SetColumnResizeToContents(0);
    // All ten texts are set without returning to the event loop, which is the burst that has to
    // end in a single fit.
    for (int i = 0; i < 10; ++i)
        fixture.model->item(0)->setText("Lobby entrance, camera " + QString::number(i));
    const auto fits = [&] {
        // Argument 0 of sectionResized is the logical column. Resizes of column 1 are left out, as
        // it may give way when column 0 grows.
        return std::count_if(resized.begin(), resized.end(), [](const QList<QVariant> &a) { return a[0] == 0; });
    };
    // Polls while the event loop runs, because the fit happens only after the burst.
    QTRY_COMPARE(fits(), 1);
    // Measured against the last text set, number 9: fitting to an earlier text alone would not
    // satisfy the rule that the final contents count.
    QVERIFY(fixture.view.columnWidth(0)
            >= QFontMetrics(fixture.view.font()).horizontalAdvance("Lobby entrance, camera 9"));
}

void TreeViewTest::drawsGridLinesOnRequest()
{
    Fixture fixture("Site Gate");
    // A plain white background keeps themed row colours from being mistaken for the line.
    fixture.view.setStyleSheet("QTreeView { background: white; }");
    // Choosing a colour does not switch the lines on; the first pixel check below relies on that.
    fixture.view.SetGridLineColor(QColor(255, 0, 0));
    fixture.view.resize(200, 120);
    fixture.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    const QRect row = fixture.view.visualRect(fixture.model->index(0, 0));
    // bottom() is the last pixel line still inside the row, where the grid line is expected. Five
    // pixels from the right edge keeps clear of the short text.
    const QPoint under(fixture.view.viewport()->width() - 5, row.bottom());

    // Each call renders the viewport afresh, so a change shows up without waiting for a repaint.
    const auto pixel = [&] { return fixture.view.viewport()->grab().toImage().pixelColor(under); };
    QVERIFY(pixel() != QColor(255, 0, 0)); // the tree view starts without them
    fixture.view.ShowGridLine(true);
    QCOMPARE(pixel(), QColor(255, 0, 0));
}

// The .moc include below is needed because classes with Q_OBJECT are defined in this source file
// and not in a header.
HALVEX_TEST_MAIN(TreeViewTest)
#include "TreeViewTest.moc"
