/*
 * Checks vorel::StandardItemModel and its items: reads redirected to other columns and roles,
 * keyword highlighting, a disabled look, overrides of text and icon, and the signals sent on
 * removal. The tests fill a model with a camera row or single items, change it and read it back
 * mostly through index().data(), as a view does. Where signals matter, a SignalLog limited to the
 * named ones records them as text.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/StandardItem.h>
#include <vorel/ItemViews/StandardItemModel.h>

#include <QAbstractItemModelTester>
#include <QPalette>

namespace {

const QColor kHighlight(220, 82, 82);

// The brush expected on the text of an item after SetEnabled(false). It comes from the default
// palette, so it is not a fixed colour.
QBrush disabledBrush()
{
    return QPalette().brush(QPalette::Disabled, QPalette::WindowText);
}

// One camera row: display texts d0..d3 and tool tips t0..t3.
void addCameraRow(vorel::StandardItemModel &model)
{
    QList<QStandardItem *> row;
    for (int iColumn = 0; iColumn < 4; ++iColumn) {
        auto *pItem = new vorel::StandardItem(QString("d%1").arg(iColumn));
        pItem->setToolTip(QString("t%1").arg(iColumn));
        row << pItem;
    }
    model.appendRow(row);
}

// "-1:0>2:3 0:0>1:0": entries (column:role > target column:target role), in the order they are added.
void addMappings(vorel::ModelKeyMapping &mapping, const QString &strEntries)
{
    for (const QString &strEntry : strEntries.split(' ', Qt::SkipEmptyParts)) {
        const QStringList ends = strEntry.split('>');
        const QStringList from = ends[0].split(':');
        const QStringList to = ends[1].split(':');
        mapping.AddMapping(from[0].toInt(), from[1].toInt(), to[0].toInt(), to[1].toInt());
    }
}

// Records the roles that reach setData, in order.
class RecordingItem : public vorel::StandardItem
{
public:
    // SetItemData goes through the virtual setData for its roles, which makes their order visible
    // here.
    void setData(const QVariant &value, int role) override
    {
        roles << role;
        StandardItem::setData(value, role);
    }
    QList<int> roles;
};

} // namespace

class StandardItemModelTest : public QObject
{
    Q_OBJECT

private slots:
    void passesTheTester();
    void redirectsReads_data();
    void redirectsReads();
    void highlightsKeywordMatches_data();
    void highlightsKeywordMatches();
    void marksItemsDisabledByColourOnly_data();
    void marksItemsDisabledByColourOnly();
    void overridesTextAndIcon();
    void reportsRemovedRoles();
    void removesAllRows();
};

// The tester checks the model's consistency whenever it signals a change and reports a breach as a
// test failure, so the steps need few checks of their own.
void StandardItemModelTest::passesTheTester()
{
    vorel::StandardItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    addCameraRow(model);
    addCameraRow(model);
    model.item(0)->appendRow(new vorel::StandardItem("child"));
    model.AddMapping(-1, Qt::DisplayRole, 2, Qt::ToolTipRole);
    model.setHeaderData(0, Qt::Horizontal, QStringList{"d"}, vorel::HighlightKeywordsRole);
    QVERIFY(model.setData(model.index(1, 1), QVariant(), Qt::ToolTipRole));
    // Rows 1 and 2 come in without items, and the second camera row moves to 3. Writing to cell
    // (1, 0) then makes the model create an item.
    QVERIFY(model.insertRows(1, 2));
    // Cells that the model creates by itself are library items.
    QVERIFY(model.setData(model.index(1, 0), "new"));
    QVERIFY(dynamic_cast<vorel::StandardItem *>(model.item(1)));
    model.OnRemoveAllRows();
    QCOMPARE(model.columnCount(), 4);
}

// Column -1 marks a fallback for columns without an exact entry. Of several fallbacks the last
// added wins, of several exact entries the first. The target is read without a further redirect:
// "-1:0>2:0" covers column 2 as well, which still gives d2.
void StandardItemModelTest::redirectsReads_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("expected");

    const int display = Qt::DisplayRole;
    const int tip = Qt::ToolTipRole;
    QTest::newRow("no entries") << "" << 1 << display << "d1";
    QTest::newRow("last fallback wins") << "-1:0>1:0 -1:0>2:0" << 3 << display << "d2";
    // Column 0, role 0 is read from column 3, role 3, the tool tip: t3.
    QTest::newRow("exact beats fallbacks") << "-1:0>1:0 -1:0>2:0 0:0>3:3" << 0 << display << "t3";
    QTest::newRow("exact for another column") << "-1:0>1:0 -1:0>2:0 0:0>3:3" << 1 << display << "d2";
    QTest::newRow("first exact wins") << "0:0>1:0 0:0>2:0" << 0 << display << "d1";
    QTest::newRow("another role is not redirected") << "0:0>1:0" << 0 << tip << "t0";
    // A target column that the row lacks yields nothing, not the cell's own t0.
    QTest::newRow("target outside the row") << "0:3>9:3" << 0 << tip << "";
}

void StandardItemModelTest::redirectsReads()
{
    QFETCH(QString, entries);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QString, expected);

    vorel::StandardItemModel model;
    addCameraRow(model);
    addMappings(model, entries);

    QCOMPARE(model.index(0, column).data(role).toString(), expected);
}

// Case is ignored and one matching keyword is enough. An empty string is contained in every text
// and highlights both cells, while a null string is skipped.
void StandardItemModelTest::highlightsKeywordMatches_data()
{
    QTest::addColumn<QVariant>("keywords");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<bool>("doorHighlighted");

    const QVariant cam(QStringList{"cam"});
    QTest::newRow("keyword in another case") << cam << "Lobby Camera" << true << false;
    QTest::newRow("keyword missing") << cam << "Front Gate" << false << false;
    QTest::newRow("second keyword") << QVariant(QStringList{"yard", "gate"}) << "Front Gate" << true << false;
    QTest::newRow("empty keyword matches all") << QVariant(QStringList{QString("")}) << "Front Gate" << true << true;
    QTest::newRow("null keyword is skipped") << QVariant(QStringList{QString()}) << "Front Gate" << false << false;
    QTest::newRow("no keywords") << QVariant() << "Lobby Camera" << false << false;
}

void StandardItemModelTest::highlightsKeywordMatches()
{
    QFETCH(QVariant, keywords);
    QFETCH(QString, text);
    QFETCH(bool, highlighted);
    QFETCH(bool, doorHighlighted);

    vorel::StandardItemModel model;
    auto *pItem = new vorel::StandardItem(text);
    // Disabled first, so that the rows show which colour wins: the highlight on a match, the
    // disabled brush otherwise.
    pItem->SetEnabled(false);
    auto *pOther = new vorel::StandardItem("Door");
    pOther->setForeground(Qt::blue);
    model.appendRow({pItem, pOther});
    // The keywords are stored in the header of column 0 but count for column 1 too, as the row
    // with the empty keyword shows.
    model.setHeaderData(0, Qt::Horizontal, keywords, vorel::HighlightKeywordsRole);

    const QModelIndex cell = model.index(0, 0);
    const QVariant foreground = cell.data(Qt::ForegroundRole);
    if (highlighted)
        QCOMPARE(foreground.value<QColor>(), kHighlight);
    else
        QCOMPARE(foreground.value<QBrush>(), disabledBrush());
    QCOMPARE(cell.data().toString(), text);
    const QVariant doorForeground = model.index(0, 1).data(Qt::ForegroundRole);
    QCOMPARE(doorForeground.value<QBrush>() == QBrush(Qt::blue), !doorHighlighted);

    // The text is read as the view reads it: a redirected column highlights by the text it shows.
    model.AddMapping(1, Qt::DisplayRole, 0, Qt::DisplayRole);
    // Column 1 now shows the text of the first cell, so its colour depends on that text and no
    // longer on "Door".
    QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>() == kHighlight, highlighted);
}

// SetEnabled switches bit 0x20, the value of Qt::ItemIsEnabled, in the flags role and keeps the
// others: 0x23 becomes 0x03, and 0x03 becomes 0x23. A missing value counts as 0.
void StandardItemModelTest::marksItemsDisabledByColourOnly_data()
{
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("painted");

    QTest::newRow("fresh, disabled") << QVariant() << false << 0x00 << true;
    QTest::newRow("fresh, enabled") << QVariant() << true << 0x20 << false;
    QTest::newRow("other bits, disabled") << QVariant(0x23) << false << 0x03 << true;
    QTest::newRow("other bits, enabled") << QVariant(0x03) << true << 0x23 << false;
}

void StandardItemModelTest::marksItemsDisabledByColourOnly()
{
    QFETCH(QVariant, before);
    QFETCH(bool, enabled);
    QFETCH(int, after);
    QFETCH(bool, painted);

    vorel::StandardItemModel model;
    auto *pItem = new vorel::StandardItem("Lobby");
    model.appendRow(pItem);
    pItem->setData(before, vorel::StandardItemFlagsRole);
    support::SignalLog log(&model, {"dataChanged"});

    pItem->SetEnabled(enabled);
    // One dataChanged with an empty role list has to cover both the flags role and the colour.
    QCOMPARE(log.take(), "dataChanged(0:0,0:0,)");
    QCOMPARE(pItem->data(vorel::StandardItemFlagsRole).toInt(), after);
    QCOMPARE(pItem->data(Qt::ForegroundRole).value<QBrush>() == disabledBrush(), painted);
    // To the model the item stays enabled in both cases; the role and the colour alone tell the
    // difference.
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEnabled);
}

void StandardItemModelTest::overridesTextAndIcon()
{
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    vorel::StandardItem item(QIcon(pixmap), "Lobby");
    item.setData("Lobby (offline)", vorel::DisplayOverrideRole);
    item.setData(QColor(Qt::gray), vorel::DecorationOverrideRole);
    QCOMPARE(item.data(Qt::DisplayRole).toString(), "Lobby (offline)");
    QCOMPARE(item.text(), "Lobby (offline)");
    QCOMPARE(item.data(Qt::DecorationRole).value<QColor>(), QColor(Qt::gray));

    // The caller owns the clone. It must be a library item, as a plain QStandardItem would not
    // apply the overrides.
    const std::unique_ptr<QStandardItem> pClone(item.clone());
    QVERIFY(dynamic_cast<vorel::StandardItem *>(pClone.get()));
    QCOMPARE(pClone->text(), "Lobby (offline)");

    vorel::StandardItem copy;
    copy = item;
    // An invalid value removes the override, and the text stored beneath it comes back.
    QVERIFY(copy.SetItemData({{vorel::DisplayOverrideRole, QVariant()}, {Qt::ToolTipRole, "tip"}}));
    QCOMPARE(copy.text(), "Lobby");
    QCOMPARE(copy.toolTip(), "tip");

    RecordingItem recorder;
    // The roles arrive in ascending order, not as written: 0 for the text before 3 for the tool
    // tip.
    recorder.SetItemData({{Qt::ToolTipRole, "b"}, {Qt::DisplayRole, "a"}, {vorel::StandardItemFlagsRole, 0}});
    QCOMPARE(recorder.roles, (QList<int>{Qt::DisplayRole, Qt::ToolTipRole, vorel::StandardItemFlagsRole}));
}

// Writing an invalid value counts as removing the role and is reported with the index and the role
// number, 3 for the tool tip. The signal comes even if the role was not held or the index is
// invalid, where setData returns false. Writing "Gate" sends none.
void StandardItemModelTest::reportsRemovedRoles()
{
    vorel::StandardItemModel model;
    addCameraRow(model);
    support::SignalLog log(&model, {"SignalRemoveKeyRole"});

    QVERIFY(model.setData(model.index(0, 1), QVariant(), Qt::ToolTipRole));
    QVERIFY(model.setData(model.index(0, 1), QVariant(), Qt::WhatsThisRole)); // never held
    QVERIFY(!model.setData({}, QVariant(), Qt::DisplayRole));
    QVERIFY(model.setData(model.index(0, 1), "Gate", Qt::DisplayRole));
    QCOMPARE(log.take(), "SignalRemoveKeyRole(0:1,3) SignalRemoveKeyRole(0:1,5) SignalRemoveKeyRole(-1:-1,0)");
    QVERIFY(!model.index(0, 1).data(Qt::ToolTipRole).isValid());
}

// An empty model sends no rowsRemoved. Otherwise a single signal covers rows 0 to 1, and the
// columns and header labels stay, which QStandardItemModel::clear() would drop.
void StandardItemModelTest::removesAllRows()
{
    vorel::StandardItemModel model;
    support::SignalLog log(&model, {"rowsRemoved"});
    model.OnRemoveAllRows();
    QCOMPARE(log.take(), "");

    addCameraRow(model);
    addCameraRow(model);
    model.item(1)->appendRow(new vorel::StandardItem("child"));
    model.setHorizontalHeaderLabels({"Camera"});
    model.OnRemoveAllRows();
    QCOMPARE(log.take(), "rowsRemoved(-1:-1,0,1)");
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), "Camera");
}

HALVEX_TEST_MAIN(StandardItemModelTest)
#include "StandardItemModelTest.moc"
