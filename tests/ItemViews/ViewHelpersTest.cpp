/*
 * Checks the helpers behind the item views directly, without a view: redirection of columns and
 * roles, keyword highlighting, the pre-order walk over column 0, the tally of children's check
 * states and the placing of pixmaps in a cell. Where a helper needs a model, the test fills a
 * small QStandardItemModel, trees being written as text such as "SiteA[Cam1 Cam2]". Results are
 * compared as joined names, counts or pixel positions. The _data functions hold the cases for the
 * tests of the same name.
 */
#include "Support/TestMain.h"

#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/ModelKeyMapping.h>

#include "TreeText.h"

#include "ItemViews/Core/CheckTally.h"
#include "ItemViews/Core/ColumnWalk.h"
#include "ItemViews/Core/KeywordHighlight.h"
#include "ItemViews/Core/Redirection.h"
#include "ItemViews/Views/PixmapLayout.h"

#include <QStandardItemModel>

namespace {

using Entry = QVector<int>; // source column, source role, target column, target role

// The model belongs to parent, so a QObject on the test's stack deletes it at the end of the test.
QStandardItemModel *tree(const QString &strTree, QObject *parent)
{
    auto *pModel = new QStandardItemModel(parent);
    treetext::fill(pModel->invisibleRootItem(), strTree);
    return pModel;
}

// Joins the names in the order the walk visits them. The root passed in is only the starting point
// and is not listed itself.
QString preOrder(const QAbstractItemModel &model, const QModelIndex &root = {})
{
    QStringList names;
    vorel::detail::walkPreOrder(model, root, [&](const QModelIndex &index) {
        names << index.data().toString();
        // Returning true asks the walk to go on; false would end it.
        return true;
    });
    return names.join(',');
}

} // namespace

class ViewHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void looksUpRedirections_data();
    void looksUpRedirections();
    void copiesShareTheTable();
    void redirectsWithinTheRow();
    void highlightsKeywords_data();
    void highlightsKeywords();
    void walksColumnZeroInPreOrder();
    void walksPastChildrenThatCannotBeIndexed();
    void walkStopsWhenTold();
    void tallyAggregatesChildren_data();
    void tallyAggregatesChildren();
    void tallyReadsWitnessesFirst();
    void laysOutPixmaps_data();
    void laysOutPixmaps();
};

void ViewHelpersTest::looksUpRedirections_data()
{
    QTest::addColumn<QVector<Entry>>("entries");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("targetColumn");
    QTest::addColumn<int>("targetRole");

    const int D = Qt::DisplayRole;
    const int T = Qt::ToolTipRole;
    QTest::newRow("empty table") << QVector<Entry>{} << 0 << false << 9 << 9;
    // A source column of -1 is a fallback for any column. Among fallbacks the later entry wins,
    // whereas among exact entries the first one does.
    QTest::newRow("last fallback wins") << QVector<Entry>{{-1, D, 1, D}, {-1, D, 2, D}} << 4 << true << 2 << D;
    // The exact entry stands between two fallbacks, so neither being first nor being last can
    // explain why it is chosen.
    QTest::newRow("exact beats fallbacks")
        << QVector<Entry>{{-1, D, 1, D}, {0, D, 3, T}, {-1, D, 2, D}} << 0 << true << 3 << T;
    QTest::newRow("other column takes fallback")
        << QVector<Entry>{{-1, D, 1, D}, {0, D, 3, T}, {-1, D, 2, D}} << 1 << true << 2 << D;
    QTest::newRow("first exact wins") << QVector<Entry>{{0, D, 3, D}, {0, D, 4, D}} << 0 << true << 3 << D;
    // Asking for column -1 is not a wildcard: the entry for column 0 does not match, and there is
    // no fallback to take its place.
    QTest::newRow("column -1 meets fallbacks only") << QVector<Entry>{{0, D, 3, D}} << -1 << false << 9 << 9;
    QTest::newRow("other role") << QVector<Entry>{{0, T, 3, D}} << 0 << false << 9 << 9;
}

void ViewHelpersTest::looksUpRedirections()
{
    QFETCH(QVector<Entry>, entries);
    QFETCH(int, column);
    QFETCH(bool, found);
    QFETCH(int, targetColumn);
    QFETCH(int, targetRole);

    vorel::ModelKeyMapping mapping;
    for (const Entry &entry : entries)
        mapping.AddMapping(entry[0], entry[1], entry[2], entry[3]);
    // Column and role start at 9, which no entry has as a target. Rows that expect 9 thus check
    // that a failed lookup leaves both outputs untouched.
    int iColumn = 9;
    int iRole = 9;
    QCOMPARE(mapping.GetMapping(column, Qt::DisplayRole, iColumn, iRole), found);
    QCOMPARE(iColumn, targetColumn);
    QCOMPARE(iRole, targetRole);
}

// A copy starts with the entries of its source, but what is added to it later stays out of the
// original: column 2 is found through copy and not through original. Assignment carries over
// everything copy holds by then.
void ViewHelpersTest::copiesShareTheTable()
{
    vorel::ModelKeyMapping original;
    original.AddMapping(0, Qt::DisplayRole, 1, Qt::DisplayRole);
    vorel::ModelKeyMapping copy(original);
    copy.AddMapping(2, Qt::DisplayRole, 3, Qt::DisplayRole);
    vorel::ModelKeyMapping assigned;
    assigned = copy;

    int iColumn = 0;
    int iRole = 0;
    QVERIFY(copy.GetMapping(0, Qt::DisplayRole, iColumn, iRole));
    QVERIFY(!original.GetMapping(2, Qt::DisplayRole, iColumn, iRole));
    QVERIFY(assigned.GetMapping(2, Qt::DisplayRole, iColumn, iRole));
    // The first lookup wrote 1 here, so the 3 has to come from the last one, through assigned.
    QCOMPARE(iColumn, 3);
}

void ViewHelpersTest::redirectsWithinTheRow()
{
    QStandardItemModel model(2, 3);
    model.setItem(1, 2, new QStandardItem("Lobby"));
    vorel::ModelKeyMapping mapping;
    mapping.AddMapping(0, Qt::ToolTipRole, 2, Qt::DisplayRole);
    // The model has columns 0 to 2, so target column 7 does not exist. The lookup succeeds, but
    // the resulting place has an invalid index.
    mapping.AddMapping(1, Qt::ToolTipRole, 7, Qt::DisplayRole);

    // The row is kept and only column and role change: the tip of cell (1, 0) leads to the display
    // text of cell (1, 2).
    const auto place = vorel::detail::redirectedPlace(mapping, model, model.index(1, 0), Qt::ToolTipRole);
    QCOMPARE(place.index.data(place.iRole).toString(), "Lobby");
    QVERIFY(!vorel::detail::redirectedPlace(mapping, model, model.index(1, 1), Qt::ToolTipRole).index.isValid());
    // Without a matching entry the place is the cell and role that were asked for, not an invalid
    // one.
    const auto unmapped = vorel::detail::redirectedPlace(mapping, model, model.index(0, 1), Qt::DisplayRole);
    QCOMPARE(unmapped.index, model.index(0, 1));
    QCOMPARE(unmapped.iRole, int(Qt::DisplayRole));
}

void ViewHelpersTest::highlightsKeywords_data()
{
    QTest::addColumn<QVariant>("keywords");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("highlighted");

    const QVariant cam = QStringList{"cam"};
    QTest::newRow("any case") << cam << "Lobby Camera" << int(Qt::ForegroundRole) << true;
    QTest::newRow("other text") << cam << "Gate" << int(Qt::ForegroundRole) << false;
    QTest::newRow("other role") << cam << "Lobby Camera" << int(Qt::DisplayRole) << false;
    QTest::newRow("no keywords") << QVariant() << "Lobby Camera" << int(Qt::ForegroundRole) << false;
    QTest::newRow("empty keyword matches all")
        << QVariant(QStringList{""}) << "Gate" << int(Qt::ForegroundRole) << true;
    // "gate" does not occur in "Lobby", so a highlight could come only from the null keyword.
    QTest::newRow("null keyword is skipped")
        << QVariant(QStringList{QString(), "gate"}) << "Lobby" << int(Qt::ForegroundRole) << false;
    // The keywords are stored as one string here, which QVariant converts to a list with a single
    // entry.
    QTest::newRow("a single text converts") << QVariant("gate") << "Main Gate" << int(Qt::ForegroundRole) << true;
}

void ViewHelpersTest::highlightsKeywords()
{
    QFETCH(QVariant, keywords);
    QFETCH(QString, text);
    QFETCH(int, role);
    QFETCH(bool, highlighted);

    QStandardItemModel model;
    // The row has to come first: it gives the model its column 0, and setHeaderData fails for a
    // column that does not exist.
    model.appendRow(new QStandardItem(text));
    if (keywords.isValid())
        QVERIFY(model.setHeaderData(0, Qt::Horizontal, keywords, vorel::HighlightKeywordsRole));
    // A valid answer is the colour to draw the text in; an invalid one means there is nothing to
    // highlight for this role.
    const QVariant answer = vorel::detail::keywordHighlight(model, model.index(0, 0), role);
    QCOMPARE(answer.isValid(), highlighted);
    if (highlighted)
        QCOMPARE(answer.value<QColor>(), QColor(220, 82, 82));
}

void ViewHelpersTest::walksColumnZeroInPreOrder()
{
    QObject owner;
    auto *pModel = tree("SiteA[Cam1 Cam2[Lens]] SiteB[Cam3]", &owner);
    pModel->setColumnCount(2);
    // A named cell in column 1 would turn up in the lists below if the walk left column 0.
    pModel->setItem(0, 1, new QStandardItem("column 1"));
    QCOMPARE(preOrder(*pModel), "SiteA,Cam1,Cam2,Lens,SiteB,Cam3");
    QCOMPARE(preOrder(*pModel, pModel->index(0, 0)), "Cam1,Cam2,Lens");

    QStringList order;
    // An invalid index serves both as the start, which leads to the first top-level row, and as
    // the end of the walk.
    for (QModelIndex index = vorel::detail::nextInPreOrder(*pModel, {}); index.isValid();
         index = vorel::detail::nextInPreOrder(*pModel, index))
        order << index.data().toString();
    QCOMPARE(order.join(','), "SiteA,Cam1,Cam2,Lens,SiteB,Cam3");
    // From a cell of another column, and within a subtree only.
    QCOMPARE(vorel::detail::nextInPreOrder(*pModel, pModel->index(0, 1)).data().toString(), "Cam1");
    // Lens is row 0 of Cam2, which is row 1 of SiteA: the last node in SiteA's subtree.
    const QModelIndex lens = pModel->index(0, 0, pModel->index(1, 0, pModel->index(0, 0)));
    // In the whole model SiteB would come next. With SiteA as the limit the walk may not climb
    // out, so there is no next node.
    QVERIFY(!vorel::detail::nextInPreOrder(*pModel, lens, pModel->index(0, 0)).isValid());
}

void ViewHelpersTest::walksPastChildrenThatCannotBeIndexed()
{
    treetext::PhantomRowsModel model;
    treetext::fill(model.invisibleRootItem(), "SiteA[Cam1] SiteB");
    QCOMPARE(preOrder(model), "SiteA,Cam1,SiteB");

    QStringList order;
    // An invalid index also means the end here, so handing one out for a child that cannot be
    // indexed would cut off the rows behind it.
    for (QModelIndex index = vorel::detail::nextInPreOrder(model, {}); index.isValid();
         index = vorel::detail::nextInPreOrder(model, index))
        order << index.data().toString();
    QCOMPARE(order.join(','), "SiteA,Cam1,SiteB");
}

// The row at which the callback says stop has already been visited, so Cam1 is in the list while
// its sibling Cam2 and SiteB are not. The false result tells the caller that the walk was cut
// short.
void ViewHelpersTest::walkStopsWhenTold()
{
    QObject owner;
    auto *pModel = tree("SiteA[Cam1 Cam2] SiteB", &owner);
    QStringList seen;
    const bool bFinished = vorel::detail::walkPreOrder(*pModel, {}, [&](const QModelIndex &index) {
        seen << index.data().toString();
        return index.data().toString() != "Cam1";
    });
    QVERIFY(!bFinished);
    QCOMPARE(seen.join(','), "SiteA,Cam1");
}

void ViewHelpersTest::tallyAggregatesChildren_data()
{
    QTest::addColumn<QVector<int>>("states"); // -1: no check state
    QTest::addColumn<int>("aggregate");

    QTest::newRow("no children") << QVector<int>{} << int(Qt::Unchecked);
    QTest::newRow("all checked") << QVector<int>{2, 2} << int(Qt::Checked);
    QTest::newRow("checked and unchecked") << QVector<int>{2, 0} << int(Qt::PartiallyChecked);
    // A partial child settles the matter alone: no unchecked sibling is needed for the result to
    // be partial.
    QTest::newRow("checked and partial") << QVector<int>{2, 1} << int(Qt::PartiallyChecked);
    QTest::newRow("only partial") << QVector<int>{1} << int(Qt::PartiallyChecked);
    // The row without a state counts as 0, which together with the 2 makes a mixture.
    QTest::newRow("unset reads unchecked") << QVector<int>{2, -1} << int(Qt::PartiallyChecked);
    // 7 is not a check state and is left out of the count, so the single 2 decides.
    QTest::newRow("other values count for none") << QVector<int>{2, 7} << int(Qt::Checked);
}

void ViewHelpersTest::tallyAggregatesChildren()
{
    QFETCH(QVector<int>, states);
    QFETCH(int, aggregate);

    QStandardItemModel model;
    for (int iState : states) {
        auto *pItem = new QStandardItem("Cam");
        // -1 leaves the role unset, which differs from storing 0 even though both are tallied as
        // unchecked.
        if (iState >= 0)
            pItem->setData(iState, Qt::CheckStateRole);
        model.appendRow(pItem);
    }
    using vorel::detail::TallyScope;
    // UntilPartial may stop reading early, but only once the result can no longer change, so both
    // scopes have to agree.
    for (TallyScope scope : {TallyScope::WholeList, TallyScope::UntilPartial})
        QCOMPARE(int(vorel::detail::tallyChildren(model, {}, scope).aggregate()), aggregate);
}

void ViewHelpersTest::tallyReadsWitnessesFirst()
{
    QStandardItemModel model;
    for (int iRow = 0; iRow < 100; ++iRow) {
        auto *pItem = new QStandardItem("Cam");
        // Row 90 is the only unchecked one, far enough down for the number of rows read to show
        // where a tally stopped.
        pItem->setData(iRow == 90 ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        model.appendRow(pItem);
    }
    using vorel::detail::TallyScope;
    const auto whole = vorel::detail::tallyChildren(model, {}, TallyScope::WholeList);
    QCOMPARE(whole.iRows, 100);
    QCOMPARE(whole.iChecked, 99);
    // The tally also remembers where it met an unchecked row, which a later call can use as a row
    // to read first.
    QCOMPARE(whole.iUncheckedRow, 90);

    // Rows 5 and 90 are read ahead of the others. One is checked and the other is not, so the
    // result is partial after two rows instead of 91.
    const auto early = vorel::detail::tallyChildren(model, {}, TallyScope::UntilPartial, 5, 90);
    QCOMPARE(early.iRows, 2);
    QCOMPARE(early.aggregate(), Qt::PartiallyChecked);
    // With no rows named to read first, the tally starts at the top: rows 0 to 89 are checked and
    // row 90 brings the mixture, 91 rows in all.
    const auto mixed = vorel::detail::tallyChildren(model, {}, TallyScope::UntilMixed);
    QCOMPARE(mixed.iRows, 91);
}

void ViewHelpersTest::laysOutPixmaps_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QVector<int>>("widths"); // 0: role unset; -1: set, but no pixmap
    QTest::addColumn<int>("rightLimit");
    QTest::addColumn<QVector<int>>("lefts"); // -1: not placed
    QTest::addColumn<int>("density");        // pixels of the pixmaps per pixel they cover

    // Each pixmap reserves its width plus 4 from the right limit: 99 - 3 * (16 + 4) = 39. The next
    // ones start 16 + 3 further on, at 58 and 77.
    QTest::newRow("right, three fit") << int(Qt::AlignRight) << QVector<int>{16, 16, 16} << 99
                                      << QVector<int>{39, 58, 77} << 1;
    // 99 - 2 * (60 + 4) would be negative, so the first pixmap is held at 4 and the second follows
    // at 4 + 60 + 3 = 67.
    QTest::newRow("right, too wide") << int(Qt::AlignRight) << QVector<int>{60, 60, 0} << 99 << QVector<int>{4, 67, -1}
                                     << 1;
    // The limit lies inside the cell, which reaches to 99, and takes precedence: 49 - (16 + 4) =
    // 29.
    QTest::newRow("right, viewport limit")
        << int(Qt::AlignRight) << QVector<int>{16, 0, 0} << 49 << QVector<int>{29, -1, -1} << 1;
    // An unset role takes no room, so the second pixmap moves up to the first position.
    QTest::newRow("left, second only") << int(Qt::AlignLeft) << QVector<int>{0, 16, 0} << 99 << QVector<int>{-1, 4, -1}
                                       << 1;
    QTest::newRow("left, step") << int(Qt::AlignLeft) << QVector<int>{16, 16, 16} << 99 << QVector<int>{4, 23, 42} << 1;
    // A role that is set but holds no pixmap has no width, yet keeps its gap of 3: the next one
    // starts at 4 + 3 = 7.
    QTest::newRow("left, set but no pixmap")
        << int(Qt::AlignLeft) << QVector<int>{-1, 16, 0} << 99 << QVector<int>{-1, 7, -1} << 1;
    // The pixmaps hold 32 pixels across but cover 16, so the positions are the same as for density
    // 1. Layout has to use the covered size.
    QTest::newRow("right, drawn for a dense screen")
        << int(Qt::AlignRight) << QVector<int>{16, 16, 16} << 99 << QVector<int>{39, 58, 77} << 2;
    QTest::newRow("neither side") << int(Qt::AlignHCenter) << QVector<int>{16, 0, 0} << 99 << QVector<int>{-1, -1, -1}
                                  << 1;
}

void ViewHelpersTest::laysOutPixmaps()
{
    QFETCH(int, alignment);
    QFETCH(QVector<int>, widths);
    QFETCH(int, rightLimit);
    QFETCH(QVector<int>, lefts);
    QFETCH(int, density);

    QStandardItemModel model(1, 1);
    const int roles[] = {vorel::FirstPixmapRole, vorel::SecondPixmapRole, vorel::ThirdPixmapRole};
    for (int i = 0; i < 3; ++i) {
        if (widths[i] > 0) {
            // The device pixel ratio divides the size again, so the covered area stays at the
            // listed width by 10 whatever the density.
            QPixmap pixmap(widths[i] * density, 10 * density);
            pixmap.setDevicePixelRatio(density);
            model.setData(model.index(0, 0), pixmap, roles[i]);
        } else if (widths[i] < 0)
            model.setData(model.index(0, 0), QString("not a pixmap"), roles[i]);
    }
    // The order of the roles fixes the order from left to right.
    auto pixmaps = vorel::detail::readCellPixmaps(model.index(0, 0), {roles[0], roles[1], roles[2]});
    vorel::detail::placeCellPixmaps(pixmaps, QRect(0, 0, 100, 30), rightLimit, Qt::Alignment(alignment));

    QVector<int> placed;
    for (const auto &pixmap : pixmaps) {
        // A null rectangle marks a pixmap that was not placed.
        placed << (pixmap.rect.isNull() ? -1 : pixmap.rect.left());
        if (!pixmap.rect.isNull())
            QCOMPARE(pixmap.rect.top(), 10); // (30 - 10) / 2
    }
    QCOMPARE(placed, lefts);
    // The hit test includes the left edge: that pixel belongs to the first pixmap, while the one
    // just before it belongs to none and gives a null pointer. Rows where the first pixmap is not
    // placed have no edge to test.
    if (lefts[0] >= 0) {
        QCOMPARE(vorel::detail::pixmapAt(pixmaps, QPoint(lefts[0], 10))->iRole, roles[0]);
        QVERIFY(!vorel::detail::pixmapAt(pixmaps, QPoint(lefts[0] - 1, 10)));
    }
}

HALVEX_TEST_MAIN(ViewHelpersTest)
#include "ViewHelpersTest.moc"
