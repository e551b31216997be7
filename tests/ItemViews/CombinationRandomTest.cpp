/*
 * Runs seeded random changes on a set of source models and checks after each step that three
 * combination models still show their sources joined one after another. RandomChanges makes the
 * draws, and one test function holds the sources, the lists of what is joined, and a tester and a
 * tree for each combination model. A step makes its change, checks that the remembered selected
 * and current cells followed it, compares the joined texts, then picks and remembers new cells.
 * rememberCell and whereNow convert between proxy and source cells by counting rows, so the check
 * does not lean on the mapping it tests.
 */
#include "JoinText.h"
#include "Support/TestMain.h"

#include <vorel/ItemViews/CombinationModel.h>
#include <vorel/ItemViews/Combination_Model.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The width in which joins are compared and cells are picked. Sources may have fewer or more
// columns for a while, since steps insert and remove them.
constexpr int kColumns = 2;
// QTest::ignoreMessage compares the whole text, so this must match the warning character for
// character.
const char *const kDestroyedWarning = "---CCombination_ModelPrivate::OnSourceModelDestroyed--";
// The filter looks at column 0 by default. A new row is named like n12 there and n12x beside it,
// so "[02468]$" accepts n12, while "x" finds a match only once other cells have come into column
// 0.
const char *const kPatterns[] = {"", "1", "[02468]$", "^n[1-4]", "x", "n2|n5"};

// HALVEX_RANDOM_SEEDS and HALVEX_RANDOM_STEPS make the run longer; HALVEX_RANDOM_SEED repeats one seed.
int fromEnvironment(const char *szName, int iDefault)
{
    // Unset, non-numeric, zero and negative values all give the default, so a run cannot be set to
    // no steps or no seeds.
    bool bOk = false;
    const int iValue = qEnvironmentVariableIntValue(szName, &bOk);
    return bOk && iValue > 0 ? iValue : iDefault;
}

// Gives the test public access to the members it calls directly: the two mappings and the removal
// of a source.
class CopyingModel : public vorel::CombinationModel
{
public:
    using CombinationModel::MapFromSource;
    using CombinationModel::MapToSource;
    using CombinationModel::RemoveModel;
};

// A model as an operator sees it: checked by the tester, shown expanded in a tree, with cells selected. In
// a single selection a view would select another row when the selected one goes.
struct Watched
{
    explicit Watched(QAbstractItemModel *pModel)
        : tester(pModel, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setModel(pModel);
        view.resize(320, 480);
        view.show();
    }

    // Declared before the view and connected first, so the tester examines each announced change
    // before the view reacts to it.
    QAbstractItemModelTester tester;
    QTreeView view;
};

// A selected or current cell of a joining proxy, kept as the naive join sees it: the source cell, or the row's
// first cell and the proxy column where the source has no such column.
struct Remembered
{
    // Persistent, so it follows its cell through inserts, moves and sorts, and turns invalid when
    // the row goes or the model is deleted.
    QPersistentModelIndex source;
    // Stays -1 while the source has the column itself. For a cell in column 1 beside the
    // one-column string list it is 1, and source points at column 0.
    int iColumn = -1;
    bool bCurrent = false;
};

using ModelList = std::vector<QAbstractItemModel *>;

/// The rows and columns from the top of the join down to a cell.
QVector<std::pair<int, int>> pathOf(QModelIndex index, const QModelIndex &top = {})
{
    QVector<std::pair<int, int>> path;
    // Walks upwards and prepends, so path[0] is the step at the top of the join. An invalid index,
    // or top itself, gives an empty path.
    for (; index.isValid() && index != top; index = index.parent())
        path.prepend({index.row(), index.column()});
    return path;
}

// Finds the source by subtracting the row counts of the models before it. With joined models of 3,
// 2 and 4 rows, proxy row 4 becomes 4 - 3 = 1, which is below 2, so it is row 1 of the second
// model. The counts are read now, so call this only while the proxy and its sources agree.
Remembered rememberCell(const ModelList &joined, const QModelIndex &proxyIndex, const QModelIndex &joinedParent)
{
    auto path = pathOf(proxyIndex, joinedParent);
    if (path.isEmpty())
        return {};
    QAbstractItemModel *pModel = nullptr;
    for (QAbstractItemModel *pJoined : joined) {
        if (path[0].first < pJoined->rowCount()) {
            pModel = pJoined;
            break;
        }
        path[0].first -= pJoined->rowCount();
    }
    if (!pModel)
        return {};
    QModelIndex row;
    for (int i = 0; i < path.size(); ++i) {
        // The steps above the cell keep their own column, since children can hang under column 1
        // too. The last step takes column 0, because the source may lack the proxy's column.
        row = pModel->index(path[i].first, i + 1 < path.size() ? path[i].second : 0, row);
        if (!row.isValid())
            return {};
    }
    const int iColumn = proxyIndex.column();
    if (iColumn < pModel->columnCount(row.parent()))
        return {row.siblingAtColumn(iColumn), -1};
    return {row, iColumn};
}

// The reverse of rememberCell, worked out from the present state of the sources. An invalid result
// means that the cell's model is not joined or that the proxy has no such cell.
QModelIndex whereNow(const Remembered &remembered, const QAbstractItemModel &proxy, const ModelList &joined,
                     const QModelIndex &joinedParent)
{
    // An invalid source index has no model and is not found here either, so the path below has at
    // least one step.
    const auto position = std::find(joined.begin(), joined.end(), remembered.source.model());
    if (position == joined.end())
        return {};
    auto path = pathOf(remembered.source);
    // Row 1 of the second model, behind one of 3 rows, becomes proxy row 4.
    for (auto it = joined.begin(); it != position; ++it)
        path[0].first += (*it)->rowCount();
    if (remembered.iColumn >= 0)
        path.back().second = remembered.iColumn;
    // Starts at the top of the join: the invalid index for the flat proxy, the root row for the
    // rooted one.
    QModelIndex cell = joinedParent;
    for (const auto &step : path)
        cell = proxy.index(step.first, step.second, cell);
    return cell;
}

// Every random decision of a run comes from this one generator, so a seed repeats its run. An
// added, dropped or reordered draw changes what the existing seeds do from that point on.
class RandomChanges
{
public:
    explicit RandomChanges(quint32 uSeed)
        : m_random(uSeed)
    {}

    // Gives 0 to iCount - 1. For an empty range it gives 0 without drawing, so callers must check
    // for rows themselves before they use the result as a row.
    int below(int iCount) { return iCount <= 0 ? 0 : int(m_random.bounded(quint32(iCount))); }
    bool chance(int iPercent) { return below(100) < iPercent; }
    // The counter makes each name new within a run, so a misplaced row shows up in the compared
    // texts.
    QString name() { return QString("n%1").arg(m_iNext++); }

    // A cell with a subtree at most `iDepth` levels deep.
    QStandardItem *newItem(int iDepth, const QString &strText)
    {
        auto *pItem = new QStandardItem(strText);
        // newItem and newRow call each other, and iDepth falls by one each round, which ends the
        // recursion. A cell gets children in 35 of 100 cases, and then one or two rows.
        if (iDepth > 0 && chance(35)) {
            for (int i = 1 + below(2); i > 0; --i)
                pItem->appendRow(newRow(iDepth - 1));
        }
        return pItem;
    }

    QList<QStandardItem *> newRow(int iDepth = 3)
    {
        // The name is drawn before the subtree, so a row n5 has children from n6 on. Only the
        // first cell gets a subtree here; the items belong to the caller until a model takes them.
        const QString strName = name();
        return {newItem(iDepth, strName), new QStandardItem(strName + "x")};
    }

    std::unique_ptr<QStandardItemModel> newSource()
    {
        // Zero to three rows; an empty source is a wanted case, as it adds nothing to the row
        // offsets of those behind it.
        auto pModel = std::make_unique<QStandardItemModel>();
        for (int i = below(4); i > 0; --i)
            pModel->appendRow(newRow());
        return pModel;
    }

    // The parent item of a random change: the top level or a row at most three levels down.
    QStandardItem *parentItem(QStandardItemModel &model)
    {
        QStandardItem *pParent = model.invisibleRootItem();
        for (int iDepth = 0; iDepth < 3 && pParent->rowCount() > 0 && chance(50); ++iDepth) {
            // A cell can lack an item, since insertRows() on the model and setRowCount() add bare
            // rows. The walk then stops at the parent it has.
            QStandardItem *pChild = pParent->child(below(pParent->rowCount()), 0);
            if (!pChild)
                break;
            pParent = pChild;
        }
        return pParent;
    }

    // A cell in the given column of any row, as deep as the rows go.
    QModelIndex anyCell(const QAbstractItemModel &model, QModelIndex parent, int iColumn)
    {
        QModelIndex cell;
        // Each round takes a random row and goes below it in 60 of 100 cases if it has children.
        // Children are looked up under column 0, whatever column is asked for. Without rows under
        // the parent the result is an invalid index.
        while (model.rowCount(parent) > 0) {
            const QModelIndex row = model.index(below(model.rowCount(parent)), 0, parent);
            cell = model.index(row.row(), iColumn, parent);
            if (!chance(60) || !model.hasChildren(row))
                break;
            parent = row;
        }
        return cell;
    }

private:
    QRandomGenerator m_random;
    int m_iNext = 0;
};

} // namespace

class CombinationRandomTest : public QObject
{
    Q_OBJECT

private slots:
    void randomChangesKeepTheJoin_data();
    void randomChangesKeepTheJoin();
};

// Qt Test calls this before the test of the same name. The column names and types must match the
// QFETCH lines there.
void CombinationRandomTest::randomChangesKeepTheJoin_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    const int iSteps = fromEnvironment("HALVEX_RANDOM_STEPS", 80);
    // A given seed is the only row, and HALVEX_RANDOM_SEEDS is then not read. The row name shows
    // the seed, so a failed run can be repeated from its output.
    if (qEnvironmentVariableIsSet("HALVEX_RANDOM_SEED")) {
        const quint32 uSeed = qEnvironmentVariable("HALVEX_RANDOM_SEED").toUInt();
        QTest::addRow("seed %u", uSeed) << uSeed << iSteps;
        return;
    }
    const int iSeeds = fromEnvironment("HALVEX_RANDOM_SEEDS", 6);
    for (int i = 0; i < iSeeds; ++i) {
        // The default six seeds are 1, 7920, 15839, 23758, 31677 and 39596. A larger count keeps
        // these and adds more behind them.
        const quint32 uSeed = 1 + 7919 * quint32(i);
        QTest::addRow("seed %u", uSeed) << uSeed << iSteps;
    }
}

void CombinationRandomTest::randomChangesKeepTheJoin()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    RandomChanges random(seed);

    // The first source stays for the filter beside it; the string list moves its rows. They outlive the
    // combination models, as the host's models usually do.
    std::vector<std::unique_ptr<QStandardItemModel>> sources;
    // Both lists must stay in the order in which the models were added, because the expected text
    // is built from them. copied has only the standard models; joined also has the filter and the
    // string list.
    ModelList copied, joined;
    QSortFilterProxyModel filter;
    // Keeps a row whose descendant matches: under "^n[1-4]" a row n7 stays while it has a child
    // n12.
    filter.setRecursiveFilteringEnabled(true);
    QStringListModel mover(QStringList{"m0", "m1", "m2", "m3"});

    CopyingModel copying;
    vorel::Combination_Model flat;
    flat.SetColumnCount(kColumns);
    // The single row under which the rooted proxy shows the join. No step changes this model.
    QStandardItemModel root(1, kColumns);
    root.setItem(0, 0, new QStandardItem("All sites"));
    vorel::Combination_Model rooted;
    rooted.SetRootModel(&root);
    vorel::Combination_Model *const proxies[] = {&flat, &rooted};

    // The host maps indexes inside every announcement of its models, before the combination models hear of it
    // and after.
    const auto mapAround = [&](QAbstractItemModel *pModel, const QModelIndex &parent) {
        if (parent.isValid() && parent.model() != pModel)
            return;
        // Six rows bound the work, since this runs several times for each announcement.
        for (int iRow = 0; iRow < std::min(pModel->rowCount(parent), 6); ++iRow) {
            for (int iColumn = 0; iColumn < kColumns; ++iColumn) {
                const QModelIndex source = pModel->index(iRow, iColumn, parent);
                // Invalid for a cell without children, so the mappings are also called with an
                // invalid index.
                const QModelIndex child = pModel->index(0, 0, source);
                for (const QModelIndex &index : {source, child}) {
                    // The results are dropped. The calls matter for whatever the proxies look up
                    // or keep while a change is under way; the tester and the text comparison show
                    // any harm.
                    for (vorel::Combination_Model *pProxy : proxies)
                        pProxy->MapToSource(pProxy->MapFromSource(index));
                    // The filter and the string list are not joined in the copying model.
                    if (qobject_cast<QStandardItemModel *>(pModel))
                        copying.MapToSource(copying.MapFromSource(index));
                }
            }
        }
    };
    const auto watchAnnouncements = [&](QAbstractItemModel *pModel) {
        using M = QAbstractItemModel;
        // pModel is copied because the connections outlive this call; the other captures are
        // locals of the test. The signals' remaining arguments are dropped, so a move maps around
        // the parent the rows leave.
        const auto range = [&, pModel](const QModelIndex &parent) { mapAround(pModel, parent); };
        // A layout change or a reset may concern the whole model, so the top level is mapped.
        const auto whole = [&, pModel] { mapAround(pModel, {}); };
        connect(pModel, &M::rowsAboutToBeInserted, this, range);
        connect(pModel, &M::rowsAboutToBeRemoved, this, range);
        connect(pModel, &M::columnsAboutToBeInserted, this, range);
        connect(pModel, &M::columnsAboutToBeRemoved, this, range);
        connect(pModel, &M::rowsAboutToBeMoved, this, range);
        connect(pModel, &M::layoutAboutToBeChanged, this, whole);
        connect(pModel, &M::modelAboutToBeReset, this, whole);
    };

    const auto join = [&](QAbstractItemModel *pModel) {
        // Directly connected slots run in the order of connection, so this set runs ahead of the
        // proxies' own and the set after AddModel runs behind them.
        watchAnnouncements(pModel);
        for (vorel::Combination_Model *pProxy : proxies)
            QVERIFY(pProxy->AddModel(pModel));
        joined.push_back(pModel);
        watchAnnouncements(pModel);
    };
    const auto add = [&] {
        sources.push_back(random.newSource());
        QStandardItemModel *pSource = sources.back().get();
        // Together with the two calls in join, a source is mapped before the copying model hears
        // of a change, between it and the joining proxies, and after them all.
        watchAnnouncements(pSource);
        // The filter hears its source first: a filter is consistent only once it has followed its source, and
        // the tester reads all of the join at every change.
        if (!filter.sourceModel())
            filter.setSourceModel(pSource);
        QVERIFY(copying.AddModel(pSource));
        copied.push_back(pSource);
        join(pSource);
    };
    // The first call also gives the filter its source, so it has to come before the filter is
    // joined. The join starts as source, filter, string list, source, source, and a change in the
    // first source can reach the proxies a second time through the filter.
    add();
    join(&filter);
    join(&mover);
    add();
    add();

    Watched watchedCopying(&copying), watchedFlat(&flat), watchedRooted(&rooted);
    Watched *const watched[] = {&watchedCopying, &watchedFlat, &watchedRooted};
    const QModelIndex joinedParents[] = {{}, {}, rooted.index(0, 0)};
    // Entry 0 stays empty, as the selection in the copying model is not followed.
    std::vector<Remembered> remembered[3];

    for (int iStep = 0; iStep < steps; ++iStep) {
        const int iSource = random.below(int(sources.size()));
        QStandardItemModel &source = *sources[iSource];
        QStandardItem *pParent = random.parentItem(source);
        const int iRows = pParent->rowCount();
        // A branch whose further condition fails hands its share to the next one that fits: 20
        // without any rows becomes a replacement, and 64 with a single column becomes a filter
        // change. For source 0, values from 88 on match no branch.
        const int iWhat = random.below(100);
        // Rows without columns are rows to rowCount() and none to hasChildren(), in a standard model and in a
        // filter over it alike: a parent has columns before its first row comes.
        if (pParent->columnCount() == 0 && iRows == 0)
            pParent->setColumnCount(1 + random.below(kColumns));
        QString strStep;
        if (iWhat < 12) {
            // iRows itself is a valid position and appends.
            const int iRow = random.below(iRows + 1);
            const int iCount = 1 + random.below(3);
            strStep = QString("insert %1 at %2").arg(iCount).arg(iRow);
            if (random.chance(50)) {
                // Without subtrees: this insertRows leaves the model of grandchildren unset, so that their
                // changes are never announced.
                QList<QStandardItem *> items;
                for (int i = 0; i < iCount; ++i)
                    items << new QStandardItem(random.name());
                pParent->insertRows(iRow, items);
            } else {
                // This way the new cells have no items, which later steps must cope with. The
                // index of the invisible root is invalid and so means the top level.
                source.insertRows(iRow, iCount, pParent->index());
            }
        } else if (iWhat < 18) {
            const int iRow = random.below(iRows + 1);
            strStep = QString("insert a tree at %1").arg(iRow);
            pParent->insertRow(iRow, random.newRow());
        } else if (iWhat < 28 && iRows > 0) {
            const int iFirst = random.below(iRows);
            // With 5 rows and iFirst 3 the bound is min(4, 2) = 2, so one or two rows go and the
            // range ends at row 4 at the latest.
            const int iCount = 1 + random.below(std::min(4, iRows - iFirst));
            strStep = QString("remove %1 from %2").arg(iCount).arg(iFirst);
            pParent->removeRows(iFirst, iCount);
        } else if (iWhat < 36 && iRows > 0) {
            const int iRow = random.below(iRows);
            const int iColumn = random.below(kColumns);
            strStep = QString("rename (%1, %2)").arg(iRow).arg(iColumn);
            // A bare cell has no item to rename and gets one instead.
            if (QStandardItem *pItem = pParent->child(iRow, iColumn))
                pItem->setText(random.name());
            else
                pParent->setChild(iRow, iColumn, new QStandardItem(random.name()));
        } else if (iWhat < 44) {
            const int iRow = random.below(iRows + 1);
            const int iColumn = random.below(kColumns);
            strStep = QString("replace (%1, %2) with a tree").arg(iRow).arg(iColumn);
            // setChild deletes the item it replaces. With iRow equal to iRows it adds a row, and
            // it can add column 1 as well. Here a subtree may also land under column 1.
            pParent->setChild(iRow, iColumn, random.newItem(2, random.name()));
        } else if (iWhat < 48) {
            // From 0 to iRows + 2: with 4 rows the count can drop to none, stay, or grow to 6, and
            // the added rows are bare.
            const int iCount = random.below(iRows + 3);
            strStep = QString("set the row count to %1").arg(iCount);
            pParent->setRowCount(iCount);
        } else if (iWhat < 52 && iRows > 0) {
            const int iRow = random.below(iRows);
            strStep = QString("take row %1").arg(iRow);
            // takeRow hands the items over to the caller, who must delete them. Null entries for
            // bare cells do no harm.
            qDeleteAll(pParent->takeRow(iRow));
        } else if (iWhat < 58) {
            strStep = "sort";
            // Announced as a layout change and not as row moves, so selections survive only if the
            // persistent indexes are carried over.
            pParent->sortChildren(random.below(kColumns), random.chance(50) ? Qt::AscendingOrder : Qt::DescendingOrder);
        } else if (iWhat < 62) {
            const int iColumn = random.below(pParent->columnCount() + 1);
            strStep = QString("insert column %1").arg(iColumn);
            // At position 0 the cells that carry subtrees shift to column 1 and column 0 is left
            // bare.
            pParent->insertColumns(iColumn, 1);
        } else if (iWhat < 66 && pParent->columnCount() > 1) {
            const int iColumn = random.below(pParent->columnCount());
            strStep = QString("remove column %1").arg(iColumn);
            // At least one column stays, so the remaining rows do not fall into the case of rows
            // without columns.
            pParent->removeColumns(iColumn, 1);
        } else if (iWhat < 72) {
            const char *szPattern = kPatterns[random.below(int(std::size(kPatterns)))];
            strStep = QString("filter by '%1'").arg(szPattern);
            filter.setFilterRegularExpression(QRegularExpression(szPattern));
            // below(3) - 1 gives -1, 0 or 1, and -1 returns the filter to the order of its source.
            if (random.chance(30))
                filter.sort(random.below(kColumns + 1) - 1,
                            random.chance(50) ? Qt::AscendingOrder : Qt::DescendingOrder);
        } else if (iWhat < 78) {
            const int iMoverRows = mover.rowCount();
            const int iFrom = random.below(iMoverRows);
            // With 4 rows and iFrom 3 the count is 1, as min(2, 1) allows no more.
            const int iCount = 1 + random.below(std::max(1, std::min(2, iMoverRows - iFrom)));
            const int iTo = random.below(iMoverRows + 1);
            strStep = QString("move %1 rows from %2 to %3").arg(iCount).arg(iFrom).arg(iTo);
            // An empty list has nothing to move, so it always gets a row here.
            if (iMoverRows == 0 || random.chance(25)) {
                mover.insertRows(iTo, 1);
                mover.setData(mover.index(iTo), random.name());
            } else if (!mover.moveRows({}, iFrom, iCount, {}, iTo) && random.chance(30)) {
                // A target from iFrom to iFrom + iCount is refused, such as 1, 2 or 3 for two rows
                // from 1. These refusals are the list's chance to shrink.
                mover.removeRows(iFrom, 1);
            }
        } else if (iWhat < 80) {
            strStep = "clear";
            // Resets the model and deletes its items, so pParent must not be used from here on.
            source.clear();
        } else if (iWhat < 88) {
            strStep = "add a source";
            add();
        } else if (iSource > 0 && iWhat < 94) {
            strStep = "remove a source";
            // Source 0 is spared because the filter reads it. All three models let go of the
            // source before erase destroys it, so no warning is expected, and the searches for its
            // address come before the erase as well.
            QVERIFY(copying.RemoveModel(&source));
            for (vorel::Combination_Model *pProxy : proxies)
                QVERIFY(pProxy->RemoveModel(&source));
            copied.erase(std::find(copied.begin(), copied.end(), &source));
            joined.erase(std::find(joined.begin(), joined.end(), &source));
            sources.erase(sources.begin() + iSource);
        } else if (iSource > 0) {
            strStep = "delete a source";
            // Each call covers one message, and a message that fails to come fails the test: one
            // is due from the flat and one from the rooted proxy.
            QTest::ignoreMessage(QtWarningMsg, kDestroyedWarning);
            QTest::ignoreMessage(QtWarningMsg, kDestroyedWarning);
            copied.erase(std::find(copied.begin(), copied.end(), &source));
            joined.erase(std::find(joined.begin(), joined.end(), &source));
            // Destroys the source while it is still joined, so the combination models must drop
            // its rows on their own.
            sources.erase(sources.begin() + iSource);
        }
        const QString strWhere = QString("step %1 (%2)").arg(iStep).arg(strStep);

        // The joining proxies keep the selection and the current cell wherever their sources keep them.
        for (int iWatched = 1; iWatched < 3; ++iWatched) {
            const Watched &watchedProxy = *watched[iWatched];
            const QItemSelectionModel &selection = *watchedProxy.view.selectionModel();
            for (const Remembered &cell : remembered[iWatched]) {
                // The cell went with its row or its model, or there was none to remember, so
                // nothing has to be kept.
                if (!cell.source.isValid())
                    continue;
                if (std::find(joined.begin(), joined.end(), cell.source.model()) == joined.end())
                    continue;
                const QModelIndex now = whereNow(cell, *watchedProxy.view.model(), joined, joinedParents[iWatched]);
                const bool bKept =
                    now.isValid() && (cell.bCurrent ? selection.currentIndex() == now : selection.isSelected(now));
                if (!bKept)
                    qInfo("%s lost the %s cell %d,%d '%s' of a %s in proxy %d, now at %d,%d '%s'", qPrintable(strWhere),
                          cell.bCurrent ? "current" : "selected", cell.source.row(), cell.source.column(),
                          qPrintable(cell.source.data().toString()), cell.source.model()->metaObject()->className(),
                          iWatched, now.row(), now.column(), qPrintable(now.data().toString()));
                QVERIFY(bKept);
            }
        }

        const QString strJoined = jointext::joinedText(joined, kColumns);
        const QString strCopied = jointext::joinedText(copied, kColumns);
        // QCOMPARE returns only from this lambda, so the later comparisons still run; the query at
        // the end of the step stops the test.
        const auto check = [&](const QString &strActual, const QString &strExpected, const char *szWhich) {
            if (strActual != strExpected)
                qInfo("%s broke the %s join", qPrintable(strWhere), szWhich);
            QCOMPARE(strActual, strExpected);
        };
        check(jointext::treeText(copying, {}, kColumns), strCopied, "copying");
        check(jointext::treeText(flat, {}, kColumns), strJoined, "flat");
        QCOMPARE(rooted.rowCount(), 1);
        check(jointext::treeText(rooted, rooted.index(0, 0), kColumns), strJoined, "rooted");

        // Cells in every column and at depth for the next step.
        for (int iWatched = 0; iWatched < 3; ++iWatched) {
            Watched &watchedModel = *watched[iWatched];
            QAbstractItemModel &model = *watchedModel.view.model();
            QItemSelectionModel &selection = *watchedModel.view.selectionModel();
            watchedModel.view.expandAll();
            // Clears the current cell as well as the selection, so nothing carries over from the
            // step before.
            selection.clear();
            remembered[iWatched].clear();
            for (int iColumn = 0; iColumn < kColumns; ++iColumn) {
                // Can be invalid when the join is empty. rememberCell then gives an invalid
                // source, which the next step skips.
                const QModelIndex cell = random.anyCell(model, joinedParents[iWatched], iColumn);
                selection.select(cell, QItemSelectionModel::Select);
                if (iWatched > 0)
                    remembered[iWatched].push_back(rememberCell(joined, cell, joinedParents[iWatched]));
            }
            const QModelIndex current = random.anyCell(model, joinedParents[iWatched], iStep % kColumns);
            // NoUpdate leaves the cells selected above as they are.
            selection.setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            if (iWatched > 0) {
                remembered[iWatched].push_back(rememberCell(joined, current, joinedParents[iWatched]));
                remembered[iWatched].back().bCurrent = true;
            }
            // The header follows the announced column changes, so a different count means that one
            // was not announced properly.
            QCOMPARE(watchedModel.view.header()->count(), model.columnCount());
        }
        // Lets the views do their delayed layout and painting on the changed models.
        QCoreApplication::processEvents();
        // A failure reported by a tester, or inside one of the lambdas, does not leave this
        // function. Asking here ends the run at the step that caused it and names that step.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(strWhere));
    }
}

HALVEX_TEST_MAIN(CombinationRandomTest)
#include "CombinationRandomTest.moc"
