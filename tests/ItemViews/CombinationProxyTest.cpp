/*
 * Checks vorel::Combination_Model, a proxy that shows the rows of several sub-models one after the
 * other, below the first row of a root model or at the top level when the root has no rows. Joined
 * sets up two sub-models with a tester, and ModelLog turns the proxy's structural signals into
 * text. The tests change a sub-model or the root, then look at the tree, the signals, and what
 * views and persistent indexes still hold. Who hears of a change first matters in several of them,
 * so the order of the connecting calls is part of those tests.
 */
#include "JoinText.h"
#include "Support/TestMain.h"

#include <vorel/ItemViews/Combination_Model.h>
#include <vorel/ItemViews/ItemDataRole.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using jointext::makeModel;
using jointext::treeText;

namespace {

// QTest::ignoreMessage() needs the exact text, and the test fails if the message does not come.
const char *const kDestroyedWarning = "---CCombination_ModelPrivate::OnSourceModelDestroyed--";

// The structural signals of a model as a short string: "rows+(All,2,3) reset".
class ModelLog : public QObject
{
public:
    // Only the signals connected here leave an entry. An empty log says nothing about moved rows
    // or header changes, for example.
    explicit ModelLog(QAbstractItemModel *pModel)
    {
        using M = QAbstractItemModel;
        // Builds one slot per signal. The parent is named by its text, so a change at the top
        // level has nothing before the first comma, as in "rows+(,2,3)".
        const auto range = [this](const char *szWhat) {
            return [this, szWhat](const QModelIndex &parent, int iFirst, int iLast) {
                m_entries << QString("%1(%2,%3,%4)").arg(szWhat, parent.data().toString()).arg(iFirst).arg(iLast);
            };
        };
        connect(pModel, &M::rowsInserted, this, range("rows+"));
        connect(pModel, &M::rowsRemoved, this, range("rows-"));
        connect(pModel, &M::columnsInserted, this, range("cols+"));
        connect(pModel, &M::columnsRemoved, this, range("cols-"));
        connect(pModel, &M::modelReset, this, [this] { m_entries << "reset"; });
        connect(pModel, &M::layoutChanged, this, [this] { m_entries << "layout"; });
        connect(pModel, &M::dataChanged, this, [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            // Reads as first row and column, then last row and column: "data(0,0-0,1)" is row 0,
            // columns 0 to 1, with the parent left out.
            m_entries << QString("data(%1,%2-%3,%4)")
                             .arg(topLeft.row())
                             .arg(topLeft.column())
                             .arg(bottomRight.row())
                             .arg(bottomRight.column());
        });
    }

    QString take()
    {
        const QString strLog = m_entries.join(' ');
        m_entries.clear();
        return strLog;
    }

private:
    QStringList m_entries;
};

// A proxy over two sub-models, checked by the tester, with a root model of its own when `strRoot` names rows.
struct Joined
{
    explicit Joined(const QString &strRoot = {}, const QString &strA = "a0 a1", const QString &strB = "b0")
        : root(makeModel(strRoot))
        , a(makeModel(strA))
        , b(makeModel(strB))
    {}

    // The parent of all joined rows: proxy row 0 if the root has a row, otherwise the invalid
    // index.
    QModelIndex joinedParent() const { return root->rowCount() ? proxy.index(0, 0) : QModelIndex(); }
    QString joined(int iColumns = 1) const { return treeText(proxy, joinedParent(), iColumns); }

    // Declared before the proxy, so they outlive it unless a test resets one early to see it die
    // while joined.
    std::unique_ptr<QStandardItemModel> root, a, b;
    vorel::Combination_Model proxy;
    // Before the tester: attaching it would give the proxy a root model of its own.
    const bool bJoined = [this] {
        // Runs after proxy and before tester are built, as members are initialized in the order
        // they are declared. The two root columns become the proxy's columns, so a sub-model with
        // one column leaves column 1 for cells it does not have.
        root->setColumnCount(2);
        proxy.SetRootModel(root.get());
        return proxy.AddModel(a.get()) && proxy.AddModel(b.get());
    }();
    QAbstractItemModelTester tester{&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest};
    // Built last, so joining the sub-models leaves nothing in the log.
    ModelLog log{&proxy};
};

} // namespace

class CombinationProxyTest : public QObject
{
    Q_OBJECT

private slots:
    void joinsSubModelsBelowTheTopRow_data();
    void joinsSubModelsBelowTheTopRow();
    void insertsAndRefusesModels();
    void followsRowsOfSubModels();
    void dropsDestroyedSubModelWithOpenBranches();
    void followsSortAndClearOfTreeSubModel();
    void rootRowsReshapeTheTree();
    void announcesOnlyRootColumns();
    void unmappableParentsHaveNoChildren();
    void mapsRowsNoViewHasVisited();
    void dataChangesCoverTheShownCells();
    void readsThroughRedirectionsAndHighlights();
    void topRowIsTheRootCell();
    void removesColumnsBelowOpenBranches();
    void followsLayoutChangesOfAFilterOverASubModel_data();
    void followsLayoutChangesOfAFilterOverASubModel();
    void keepsSelectionBeyondTheSubModelsColumns();
    void countsRowsMappedDuringARemoval();
    void forgetsRecordsMadeWhileRowsCome();
};

void CombinationProxyTest::joinsSubModelsBelowTheTopRow_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("tree");

    QTest::newRow("no root rows") << ""
                                  << "a0 a1 b0";
    QTest::newRow("one root row") << "Everything"
                                  << "Everything[a0 a1 b0]";
    // R2 and R3 stay hidden, since only the root's first row becomes a proxy row.
    QTest::newRow("three root rows") << "R1 R2 R3"
                                     << "R1[a0 a1 b0]";
}

void CombinationProxyTest::joinsSubModelsBelowTheTopRow()
{
    QFETCH(QString, root);
    QFETCH(QString, tree);
    Joined joined(root);

    QCOMPARE(treeText(joined.proxy), tree);
    // b0 is row 2 because the two rows of a come first.
    const QModelIndex b0 = joined.proxy.index(2, 0, joined.joinedParent());
    QCOMPARE(joined.proxy.GetModelByProxyIndex(b0), joined.b.get());
    QCOMPARE(joined.proxy.MapToSource(b0), joined.b->index(0, 0));
    QCOMPARE(joined.proxy.MapFromSource(joined.b->index(0, 0)), b0);
    // An invalid source index stands for the top level of a sub-model, which in the proxy is the
    // parent of the joined rows.
    QCOMPARE(joined.proxy.MapFromSource(QModelIndex()), joined.joinedParent());
    QCOMPARE(joined.proxy.GetModelByProxyIndex(joined.joinedParent()), nullptr);
}

void CombinationProxyTest::insertsAndRefusesModels()
{
    auto c = makeModel("c0 c1");
    auto d = makeModel("d0");
    Joined joined;
    // Position 1 counts models, not rows: c starts after the two rows of a, at row 2, and b0 moves
    // to row 4.
    QVERIFY(joined.proxy.InsertModel(1, c.get()));
    QCOMPARE(joined.log.take(), "rows+(,2,3)");
    QCOMPARE(joined.joined(), "a0 a1 c0 c1 b0");

    // Four refusals in a row: a model already joined, a position past the three joined models, a
    // negative position and null. None of them may leave a signal.
    QVERIFY(!joined.proxy.InsertModel(1, c.get()));
    QVERIFY(!joined.proxy.InsertModel(4, d.get()));
    QVERIFY(!joined.proxy.InsertModel(-1, d.get()));
    QVERIFY(!joined.proxy.AddModel(nullptr));
    QCOMPARE(joined.proxy.GetModelCount(), 3);
    QCOMPARE(joined.log.take(), "");

    QVERIFY(joined.proxy.RemoveModel(joined.a.get()));
    QCOMPARE(joined.log.take(), "rows-(,0,1)");
    QCOMPARE(joined.joined(), "c0 c1 b0");
    QVERIFY(!joined.proxy.RemoveModel(joined.a.get()));

    // Without a root model of its own the proxy has no columns until it is told how many.
    vorel::Combination_Model bare;
    QCOMPARE(bare.rowCount(), 0);
    // A valid sub-model is refused as long as the proxy has no columns. The same model is accepted
    // below, after SetColumnCount().
    QVERIFY(!bare.AddModel(d.get()));
    QStandardItemModel late(1, 1);
    bare.SetRootModel(&late);
    // The calls above have already given the proxy a root model of its own, and a later one does
    // not replace it.
    QVERIFY(bare.GetRootModel() != &late);
    QVERIFY(!bare.setHeaderData(0, Qt::Horizontal, QStringList{"cam"}, vorel::HighlightKeywordsRole));
    bare.SetColumnCount(1);
    QVERIFY(bare.AddModel(d.get()));
    QCOMPARE(treeText(bare), "d0");
}

void CombinationProxyTest::followsRowsOfSubModels()
{
    Joined joined("All", "a0 a1 a2 a3", "b0");
    joined.a->insertRows(1, 2);
    QCOMPARE(joined.log.take(), "rows+(All,1,2)");
    // Four rows of a plus the two new ones put b0 at row 6.
    QCOMPARE(joined.proxy.MapFromSource(joined.b->index(0, 0)).row(), 6);

    // The proxy has given the rows up before the sub-model drops them.
    int iSourceRowsWhenAnnounced = -1;
    connect(&joined.proxy, &QAbstractItemModel::rowsRemoved, this,
            [&] { iSourceRowsWhenAnnounced = joined.a->rowCount(); });
    joined.a->removeRows(1, 2);
    // The source still has its 4 + 2 rows while the proxy already reports them as removed.
    QCOMPARE(iSourceRowsWhenAnnounced, 6);
    QCOMPARE(joined.log.take(), "rows-(All,1,2)");
    QCOMPARE(joined.proxy.MapFromSource(joined.a->index(1, 0)).data().toString(), "a1");
    QCOMPARE(joined.joined(), "a0 a1 a2 a3 b0");
}

void CombinationProxyTest::dropsDestroyedSubModelWithOpenBranches()
{
    Joined joined("All", "a0[a00[a000] a01] a1", "b0[b00]");
    QTreeView view;
    view.setModel(&joined.proxy);
    // Opening all branches makes the view ask for each level, so the proxy has indexes in use
    // three levels deep when a dies.
    view.expandAll();
    const QModelIndex a000 =
        joined.proxy.MapFromSource(joined.a->index(0, 0, joined.a->index(0, 0, joined.a->index(0, 0))));
    QCOMPARE(a000.data().toString(), "a000");
    view.selectionModel()->select(a000, QItemSelectionModel::Select);
    const QPersistentModelIndex b00 = joined.proxy.MapFromSource(joined.b->index(0, 0, joined.b->index(0, 0)));

    QTest::ignoreMessage(QtWarningMsg, kDestroyedWarning);
    joined.a.reset();
    QCOMPARE(joined.proxy.GetModelCount(), 1);
    QCOMPARE(joined.log.take(), "rows-(All,0,1)");
    QVERIFY(!view.selectionModel()->hasSelection());
    QCOMPARE(joined.joined(), "b0[b00]");
    QCOMPARE(b00.data().toString(), "b00");
    // b0 was row 2 below "All" and is row 0 now. The persistent index of its child has to follow
    // its parent there, and the view has to keep the branch open.
    QCOMPARE(b00.parent().row(), 0);
    QVERIFY(view.isExpanded(b00.parent()));
}

void CombinationProxyTest::followsSortAndClearOfTreeSubModel()
{
    Joined joined("All", "s2[c2] s1[c1b c1a]");
    QTreeView view;
    view.setModel(&joined.proxy);
    view.expandAll();
    // c1a starts as row 1 below s1, itself row 1. The sort changes both numbers, to row 0 below
    // row 0, so the persistent index has to be moved at two levels.
    const QPersistentModelIndex c1a = joined.proxy.index(1, 0, joined.proxy.index(1, 0, joined.joinedParent()));
    QCOMPARE(c1a.data().toString(), "c1a");

    joined.a->sort(0);
    QCOMPARE(joined.log.take(), "layout");
    QCOMPARE(joined.joined(), "s1[c1a c1b] s2[c2] b0");
    QCOMPARE(c1a.data().toString(), "c1a");
    QCOMPARE(c1a.row(), 0);
    QCOMPARE(c1a.parent().data().toString(), "s1");
    QVERIFY(view.isExpanded(c1a.parent()));

    joined.a->clear();
    // The sub-model resets itself, but the proxy reports just the loss of that model's two rows,
    // which leaves b alone. The next row appended shows that a is still joined.
    QCOMPARE(joined.log.take(), "rows-(All,0,1)");
    QVERIFY(!c1a.isValid());
    joined.a->appendRow(new QStandardItem("s3"));
    QCOMPARE(joined.joined(), "s3 b0");
}

void CombinationProxyTest::rootRowsReshapeTheTree()
{
    Joined joined;
    joined.root->appendRow(new QStandardItem("All"));
    // The first root row puts a new parent above all joined rows, so the proxy resets instead of
    // announcing one inserted row.
    QCOMPARE(joined.log.take(), "reset");
    QCOMPARE(treeText(joined.proxy), "All[a0 a1 b0]");

    joined.root->appendRow(new QStandardItem("Second"));
    QCOMPARE(joined.log.take(), "");
    QCOMPARE(joined.proxy.rowCount(), 1);

    // Removing a root row drops every sub-model; they stay unconnected.
    joined.root->removeRow(1);
    // This happens even though the removed row was one the proxy did not show.
    QCOMPARE(joined.log.take(), "reset");
    QCOMPARE(joined.proxy.GetModelCount(), 0);
    joined.a->appendRow(new QStandardItem("a2"));
    // a2 was added while a was not joined, so it stays out until AddModel() below brings in all
    // the rows a has by then.
    QCOMPARE(treeText(joined.proxy), "All");
    QVERIFY(joined.proxy.AddModel(joined.a.get()));
    joined.a->appendRow(new QStandardItem("a3"));
    QCOMPARE(treeText(joined.proxy), "All[a0 a1 a2 a3]");

    QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnRootModelDestroyed---");
    // Empties the log of the rows announced since the last look, so that the next entry can only
    // come from the root's end.
    joined.log.take();
    joined.root.reset();
    QCOMPARE(joined.log.take(), "reset");
    QCOMPARE(joined.proxy.GetModelCount(), 0);
    QCOMPARE(joined.proxy.rowCount(), 0);
    QCOMPARE(joined.proxy.columnCount(), 0);
}

void CombinationProxyTest::announcesOnlyRootColumns()
{
    QStandardItemModel empty;
    vorel::Combination_Model proxy;
    ModelLog log(&proxy);
    QTreeView view;
    view.setModel(&proxy);
    // No root model was set, so this call alone gives the proxy its columns.
    proxy.SetColumnCount(2);
    QCOMPARE(log.take(), "cols+(,0,1)");
    QCOMPARE(view.header()->count(), 2);

    // The first row of an empty sub-model also gives it its first column: the proxy's columns stay.
    QVERIFY(proxy.AddModel(&empty));
    empty.appendRow(new QStandardItem("cam"));
    QCOMPARE(log.take(), "rows+(,0,0)");
    view.setCurrentIndex(proxy.index(0, 0));
    empty.setItem(0, 1, new QStandardItem("online"));
    // Only column signals are ruled out here; the new cell may well be announced in other ways.
    // The sub-model grows to two columns, which the proxy had from the start.
    QVERIFY(!log.take().contains("cols"));
    QCOMPARE(view.header()->count(), proxy.columnCount());
    QCOMPARE(view.currentIndex().column(), 0);
    QCOMPARE(treeText(proxy, {}, 2), "cam|online");

    proxy.SetColumnCount(1);
    QCOMPARE(log.take(), "cols-(,1,1)");
    QCOMPARE(view.header()->count(), 1);
}

void CombinationProxyTest::unmappableParentsHaveNoChildren()
{
    Joined joined("All", "a0[a00]");
    // One column in the sub-model against two in the proxy is what makes a0Column1 below a cell
    // without a source.
    joined.a->setColumnCount(1);
    const QModelIndex top = joined.proxy.index(0, 0);
    QVERIFY(!joined.proxy.index(1, 0).isValid());
    // Children hang below column 0 only. If column 1 of the top row had them too, the joined rows
    // would appear twice.
    QCOMPARE(joined.proxy.rowCount(joined.proxy.index(0, 1)), 0);
    QVERIFY(!joined.proxy.hasChildren(joined.proxy.index(0, 1)));
    QVERIFY(!joined.proxy.index(0, 0, joined.proxy.index(0, 1)).isValid());
    // Column 1 of a0 stands for a cell the sub-model lacks.
    const QModelIndex a0Column1 = joined.proxy.index(0, 1, top);
    QVERIFY(a0Column1.isValid());
    QCOMPARE(joined.proxy.rowCount(a0Column1), 0);
    QCOMPARE(joined.proxy.rowCount(joined.proxy.index(0, 0, top)), 1);
}

void CombinationProxyTest::mapsRowsNoViewHasVisited()
{
    Joined joined;
    auto *pCamera = new QStandardItem("cam");
    pCamera->appendRow(new QStandardItem("stream"));
    joined.a->item(1)->appendRow(pCamera);
    const QModelIndex stream = joined.a->indexFromItem(pCamera->child(0));

    // No view has opened cam, so the proxy has to work out the chain stream, cam, a1 from the
    // source index alone.
    const QModelIndex proxyStream = joined.proxy.MapFromSource(stream);
    QCOMPARE(proxyStream.data().toString(), "stream");
    QCOMPARE(proxyStream.parent().parent().data().toString(), "a1");
    QCOMPARE(joined.proxy.MapToSource(proxyStream), stream);
    // cam arrives with its child already in place, so a single row below a1 is announced.
    QCOMPARE(joined.log.take(), "rows+(a1,0,0)");
}

void CombinationProxyTest::dataChangesCoverTheShownCells()
{
    // a has three columns and the proxy two, so column 2 of a has no place in the proxy.
    Joined joined("All", "a0|x|y");
    joined.root->setData(joined.root->index(0, 1), "ignored");
    joined.root->appendRow(new QStandardItem("R1"));
    joined.root->setData(joined.root->index(1, 0), "ignored");
    // Neither root column 1 nor root row 1 supplies anything the proxy shows.
    QCOMPARE(joined.log.take(), "");
    joined.root->setData(joined.root->index(0, 0), "Everything");
    // The top row shows root cell (0,0) in both columns, so one changed cell means two changed
    // proxy cells.
    QCOMPARE(joined.log.take(), "data(0,0-0,1)");

    // A change beyond the proxy's last column still repaints the row.
    joined.a->setData(joined.a->index(0, 2), "z");
    QCOMPARE(joined.log.take(), "data(0,0-0,1)");
    joined.a->setData(joined.a->index(0, 1), "w");
    QCOMPARE(joined.log.take(), "data(0,1-0,1)");
}

void CombinationProxyTest::readsThroughRedirectionsAndHighlights()
{
    Joined joined({}, "Lobby|LobbyCamera|x Gate|GateReader|y");
    joined.a->item(1, 2)->setFlags(Qt::ItemIsEnabled);
    // Column 0 now takes its text from column 1. b0 has no column 1, so its row reads as empty in
    // the tree text below.
    joined.proxy.AddMapping(0, Qt::DisplayRole, 1, Qt::DisplayRole);
    QCOMPARE(treeText(joined.proxy, {}, 2), "LobbyCamera|LobbyCamera GateReader|GateReader |");

    QVERIFY(joined.proxy.setHeaderData(0, Qt::Horizontal, QStringList{QString(), "CAM"}, vorel::HighlightKeywordsRole));
    // Header data set on the proxy reaches the sub-models, b included.
    QCOMPARE(joined.b->headerData(0, Qt::Horizontal, vorel::HighlightKeywordsRole).toStringList().size(), 2);
    const QVariant red = QColor(220, 82, 82);
    // The match ignores case and uses the text shown: "LobbyCamera" contains "CAM", although the
    // "Lobby" stored in column 0 does not. "GateReader" does not contain it and gets no colour.
    QCOMPARE(joined.proxy.index(0, 0).data(Qt::ForegroundRole), red);
    QCOMPARE(joined.proxy.index(0, 1).data(Qt::ForegroundRole), red);
    QCOMPARE(joined.proxy.index(1, 0).data(Qt::ForegroundRole), QVariant());

    QCOMPARE(joined.proxy.flags(joined.proxy.index(1, 0)), joined.a->flags(joined.a->index(1, 0)));
    // With -1 as the column, columns 0 and 1 both take their flags from column 2, whose item was
    // reduced to ItemIsEnabled above.
    joined.proxy.AddMapping(-1, vorel::StandardItemFlagsRole, 2, 0);
    QCOMPARE(joined.proxy.flags(joined.proxy.index(1, 0)), Qt::ItemIsEnabled);
    QCOMPARE(joined.proxy.flags(joined.proxy.index(1, 1)), Qt::ItemIsEnabled);

    // Writes are not redirected.
    QVERIFY(joined.proxy.setData(joined.proxy.index(1, 0), "Gate 2"));
    // Reading column 0 gives the text of column 1, but the write lands in column 0 itself.
    QCOMPARE(joined.a->item(1, 0)->text(), "Gate 2");
}

void CombinationProxyTest::topRowIsTheRootCell()
{
    Joined joined("Everything|second");
    QCOMPARE(joined.proxy.index(0, 1).data().toString(), "Everything");
    // Column 1 of the top row maps to root cell (0,1), yet it reads and writes cell (0,0), which
    // is why "second" stays unchanged below.
    QCOMPARE(joined.proxy.MapToSource(joined.proxy.index(0, 1)), joined.root->index(0, 1));
    QVERIFY(joined.proxy.setData(joined.proxy.index(0, 1), "All sites"));
    QCOMPARE(joined.root->item(0, 0)->text(), "All sites");
    QCOMPARE(joined.root->item(0, 1)->text(), "second");
}

void CombinationProxyTest::removesColumnsBelowOpenBranches()
{
    // Column 0 carries the whole branch Y, Z, W below X. Removing that column deletes items at
    // four levels on which the view still holds indexes.
    Joined joined("All", "X|x1[Y[Z[W]]]");
    QTreeView view;
    view.setModel(&joined.proxy);
    view.expandAll();
    const QModelIndex x = joined.proxy.index(0, 0, joined.joinedParent());
    const QModelIndex w = joined.proxy.index(0, 0, joined.proxy.index(0, 0, joined.proxy.index(0, 0, x)));
    QCOMPARE(w.data().toString(), "W");
    view.selectionModel()->select(w, QItemSelectionModel::ClearAndSelect);
    const QPersistentModelIndex x1 = x.siblingAtColumn(1);

    // The items of the column are gone before the sub-model says so.
    joined.a->removeColumn(0);
    QCOMPARE(joined.joined(2), "x1| b0|");
    QVERIFY(!view.selectionModel()->hasSelection());
    // x1 moves from column 1 to column 0, and the persistent index has to move with it.
    QCOMPARE(x1.column(), 0);
    QCOMPARE(x1.data().toString(), "x1");
}

void CombinationProxyTest::followsLayoutChangesOfAFilterOverASubModel_data()
{
    QTest::addColumn<bool>("proxyFirst");
    QTest::addColumn<QString>("change");

    // Which of the two hears the sub-model first decides how the layout changes nest.
    for (bool bProxyFirst : {false, true}) {
        const char *szOrder = bProxyFirst ? "proxy connected first" : "filter connected first";
        // Together with the next line this gives four cases: each connection order with a sort and
        // with a replaced cell.
        QTest::addRow("%s, sort", szOrder) << bProxyFirst << "sort";
        QTest::addRow("%s, replace a cell", szOrder) << bProxyFirst << "replace";
    }
}

void CombinationProxyTest::followsLayoutChangesOfAFilterOverASubModel()
{
    QFETCH(bool, proxyFirst);
    QFETCH(QString, change);
    auto model = makeModel("a[a0] b[b0 b1 b2]");
    QSortFilterProxyModel filter;
    filter.setRecursiveFilteringEnabled(true);
    filter.sort(0, Qt::DescendingOrder);
    QStandardItemModel root(0, 1);
    vorel::Combination_Model proxy;
    proxy.SetRootModel(&root);
    // Slots run in the order they were connected, so joining model before or after
    // filter.setSourceModel() decides which of the two is told first.
    if (proxyFirst)
        QVERIFY(proxy.AddModel(model.get()));
    filter.setSourceModel(model.get());
    if (!proxyFirst)
        QVERIFY(proxy.AddModel(model.get()));
    // The filter is joined beside its own source, so each row of model can show up twice: once
    // directly and once through the filter, in descending order.
    QVERIFY(proxy.AddModel(&filter));
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTreeView view;
    view.setModel(&proxy);
    view.expandAll();
    view.setCurrentIndex(proxy.MapFromSource(model->index(2, 0, model->index(1, 0))));

    if (change == "sort")
        model->sort(0, Qt::DescendingOrder);
    else
        model->item(1)->setChild(0, 0, new QStandardItem("b9"));
    // The change may have brought in branches the view has not opened yet.
    view.expandAll();
    const std::vector<const QAbstractItemModel *> joined{model.get(), &filter};
    // The expected text is taken from the two models themselves, so it holds for both connection
    // orders and both changes.
    QCOMPARE(treeText(proxy), jointext::joinedText(joined));
    QCOMPARE(view.currentIndex().data().toString(), "b2");
    // b2 exists in both joined models, so the text alone would not show that the current index had
    // slipped over to the filter's row.
    QCOMPARE(proxy.MapToSource(view.currentIndex()).model(), model.get());
}

void CombinationProxyTest::keepsSelectionBeyondTheSubModelsColumns()
{
    Joined joined("All", "cam1 cam2");
    QTreeView view;
    view.setModel(&joined.proxy);
    view.expandAll();
    const QModelIndex cam2 = joined.proxy.index(1, 0, joined.joinedParent());
    view.selectionModel()->select(cam2, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The current cell is in column 1, which the sub-model does not have. No source index exists
    // for it, so a layout change cannot carry it over by mapping cells alone.
    view.selectionModel()->setCurrentIndex(cam2.siblingAtColumn(1), QItemSelectionModel::NoUpdate);

    // Replacing a cell is a layout change of the sub-model.
    joined.a->setItem(0, 0, new QStandardItem("cam0"));
    QCOMPARE(joined.joined(), "cam0 cam2 b0");
    // Both cells of the row stay selected: the real one and the one without a source.
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 2);
    QVERIFY(view.selectionModel()->isRowSelected(1, joined.joinedParent()));
    QCOMPARE(view.currentIndex(), cam2.siblingAtColumn(1));
}

void CombinationProxyTest::countsRowsMappedDuringARemoval()
{
    auto a = makeModel("a0[c0 c1 c2] a1");
    vorel::Combination_Model proxy;
    proxy.SetColumnCount(1);
    QVERIFY(proxy.AddModel(a.get()));
    // The host's slot runs after the proxy's: the parent gets its record while its rows are leaving.
    QString strMapped;
    // When this runs, a0 still has three children in the source while the proxy already knows that
    // c1 is leaving. A record made now must end up counting two rows, not three.
    connect(a.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [&](const QModelIndex &parent) {
        strMapped = proxy.MapFromSource(a->index(0, 0, parent)).data().toString();
    });
    a->removeRow(1, a->index(0, 0));
    QCOMPARE(strMapped, "c0");
    QCOMPARE(treeText(proxy), "a0[c0 c2] a1");
    // The tester checks the whole model once as it is created. Attached earlier, it would have
    // read the children of a0 before the removal, and the record would not have been made in the
    // middle of it.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void CombinationProxyTest::forgetsRecordsMadeWhileRowsCome()
{
    // The filter hears the sub-model first, and the tester reads all of the proxy when the filter changes: it
    // reads the sub-model after its insertion and before the proxy has heard of it.
    auto model = makeModel("a0 a1[a10]");
    QSortFilterProxyModel filter;
    // Must come before proxy.AddModel(), or the proxy would be the first to hear of the insertion.
    filter.setSourceModel(model.get());
    vorel::Combination_Model proxy;
    proxy.SetColumnCount(1);
    QVERIFY(proxy.AddModel(model.get()));
    QVERIFY(proxy.AddModel(&filter));
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

    auto *pSite = new QStandardItem("s");
    pSite->appendRow(new QStandardItem("s0"));
    pSite->child(0)->appendRow(new QStandardItem("s00"));
    // While the filter passes this on, model already has s in row 1 and a1 in row 2, but the proxy
    // still counts two rows for it. What the tester's reading makes it record then is out of step
    // with the final rows and must not survive.
    model->insertRow(1, pSite);
    const std::vector<const QAbstractItemModel *> joined{model.get(), &filter};
    // Compares all levels of both models, so a stale record below s or a1 would show as a wrong or
    // missing child.
    QCOMPARE(treeText(proxy), jointext::joinedText(joined));
}

HALVEX_TEST_MAIN(CombinationProxyTest)
#include "CombinationProxyTest.moc"
