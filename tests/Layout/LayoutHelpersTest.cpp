/*
 * Checks the item helpers of LayoutFunction and HBoxLayout, and how WidgetItem places a widget.
 * The list tests build a row of named widgets, change it through the helpers and compare the names
 * in layout order, which shows position and content at once. The placement test needs no layout:
 * it hands a cell to the item and reads the widget's geometry.
 */
#include "Support/TestMain.h"

#include <vorel/Layout/HBoxLayout.h>
#include <vorel/Layout/LayoutFunction.h>
#include <vorel/Layout/WidgetItem.h>

#include <QPointer>
#include <QWidget>

#include <memory>

using vorel::LayoutFunction;

namespace {

// A row of widgets named "w0", "w1", ... in an HBoxLayout on its own widget.
struct Row
{
    explicit Row(int nWidgets)
    {
        for (int i = 0; i < nWidgets; ++i)
            layout.AddWidget(make("w" + QString::number(i)));
    }

    QWidget *make(const QString &strName)
    {
        auto *pWidget = new QWidget(&parent);
        pWidget->setObjectName(strName);
        return pWidget;
    }

    QString names() const
    {
        QStringList names;
        for (int i = 0; i < layout.count(); ++i) {
            QLayoutItem *pItem = layout.itemAt(i);
            names << (pItem->widget() ? pItem->widget()->objectName() : pItem->spacerItem() ? "spacer" : "?");
        }
        return names.join(' ');
    }

    // Declared before the layout, which is built on it. The layout is then destroyed first and
    // detaches itself, so the widget does not try to delete a member.
    QWidget parent;
    vorel::HBoxLayout layout{&parent};
};

} // namespace

class LayoutHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void findsAndTakesItems();
    void removeAllItemKeepsTheWidgets();
    void insertsInFrontOfAWidget();
    void setsTheStretchOfAddedItems();
    void centresOnTheParentWidget_data();
    void centresOnTheParentWidget();
};

void LayoutHelpersTest::findsAndTakesItems()
{
    Row row(3);
    QWidget *pMiddle = row.layout.itemAt(1)->widget();

    QCOMPARE(LayoutFunction::IndexOfItem(nullptr, row.layout.itemAt(0)), -1);
    QCOMPARE(LayoutFunction::TakeItem(nullptr, pMiddle), nullptr);
    QCOMPARE(row.layout.IndexOfItem(row.layout.itemAt(2)), 2);

    // A taken item belongs to the caller, hence the unique_ptr; its widget stays a child of the
    // row's parent.
    std::unique_ptr<QLayoutItem> pTaken(LayoutFunction::TakeItem(&row.layout, pMiddle));
    QVERIFY(pTaken);
    QCOMPARE(pTaken->widget(), pMiddle);
    QCOMPARE(row.names(), "w0 w2");
    QCOMPARE(LayoutFunction::IndexOfItem(&row.layout, pTaken.get()), -1);
    QCOMPARE(LayoutFunction::TakeItem(&row.layout, pMiddle), nullptr);
}

void LayoutHelpersTest::removeAllItemKeepsTheWidgets()
{
    Row row(5);
    // The QPointer turns null if the widget is deleted. The child count is compared before it is
    // used, so a lost widget ends the test there.
    const QPointer<QWidget> pLast = row.layout.itemAt(4)->widget();

    LayoutFunction::RemoveAllItem(&row.layout);
    LayoutFunction::RemoveAllItem(nullptr);

    QCOMPARE(row.layout.count(), 0);
    QCOMPARE(row.parent.findChildren<QWidget *>().size(), 5);
    QCOMPARE(pLast->parentWidget(), &row.parent);
}

void LayoutHelpersTest::insertsInFrontOfAWidget()
{
    Row row(3);
    QWidget *pBefore = row.layout.itemAt(2)->widget();
    row.layout.InsertWidget(pBefore, row.make("new"), 0, {});
    QCOMPARE(row.names(), "w0 w1 new w2");

    Row other(1);
    // The reference widget sits in another layout, so there is nothing to insert in front of and
    // the new widget goes to the end.
    row.layout.InsertWidget(other.layout.itemAt(0)->widget(), row.make("stranger's"), 0, {});
    QCOMPARE(row.names(), "w0 w1 new w2 stranger's");

    // A null reference widget or a null new widget changes nothing: the names below gain the
    // spacer but not "refused".
    row.layout.InsertWidget(nullptr, row.make("refused"), 0, {});
    row.layout.InsertWidget(pBefore, nullptr, 0, {});
    row.layout.InsertWidget(0, nullptr, 0, {});
    row.layout.InsertSpacerItem(pBefore, new QSpacerItem(5, 1));
    QCOMPARE(row.names(), "w0 w1 new spacer w2 stranger's");

    // A refused item stays with the caller. Had the layout kept it, the delete below would free it
    // a second time.
    auto *pKept = new QSpacerItem(5, 1);
    row.layout.InsertSpacerItem(nullptr, pKept);
    row.layout.InsertItem(nullptr, pKept, 1);
    QCOMPARE(row.layout.IndexOfItem(pKept), -1);
    delete pKept;
}

void LayoutHelpersTest::setsTheStretchOfAddedItems()
{
    Row row(2);
    auto *pAdded = new QWidgetItem(row.make("added"));
    row.layout.AddItem(pAdded, 3);
    auto *pInserted = new QWidgetItem(row.make("inserted"));
    // Goes in at index 1 and moves "added" from index 2 to 3, so the checks also show that a
    // stretch moves along with its item.
    row.layout.InsertItem(row.layout.itemAt(1)->widget(), pInserted, 2);

    QCOMPARE(row.names(), "w0 inserted w1 added");
    QCOMPARE(row.layout.stretch(1), 2);
    QCOMPARE(row.layout.stretch(3), 3);
    QCOMPARE(row.layout.stretch(0), 0);
}

void LayoutHelpersTest::centresOnTheParentWidget_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("expected");

    // A widget of 100 x 20 in a parent 400 wide, whose centre is (0 + 399) / 2 = 199.
    const int iCentre = Qt::AlignHCenter;
    // The left edge is 199 - 50 = 149, not the 100 that centring in the cell would give;
    // vertically the cell counts: 10 + (50 - 20) / 2 = 25.
    QTest::newRow("off-centre cell") << iCentre << QRect(40, 10, 220, 50) << QRect(149, 25, 100, 20);
    // Centring on the parent would again give 149, which lies left of the cell, so the cell's edge
    // at 200 wins.
    QTest::newRow("cell right of the centre") << iCentre << QRect(200, 10, 180, 50) << QRect(200, 25, 100, 20);
    QTest::newRow("at the top") << (iCentre | Qt::AlignTop) << QRect(40, 10, 220, 50) << QRect(149, 10, 100, 20);
    QTest::newRow("at the bottom") << (iCentre | Qt::AlignBottom) << QRect(40, 10, 220, 50) << QRect(149, 40, 100, 20);
    QTest::newRow("left: as a plain item") << int(Qt::AlignLeft) << QRect(40, 10, 220, 50) << QRect(40, 25, 100, 20);
}

void LayoutHelpersTest::centresOnTheParentWidget()
{
    QFETCH(int, alignment);
    QFETCH(QRect, cell);
    QFETCH(QRect, expected);

    QWidget parent;
    parent.resize(400, 80);
    auto *pLabel = new QWidget(&parent);
    pLabel->setFixedSize(100, 20);

    vorel::WidgetItem item(pLabel, Qt::Alignment(alignment));
    item.setGeometry(cell);
    QCOMPARE(pLabel->geometry(), expected);
    // The item reports no alignment even though it was given one and has just applied it.
    QCOMPARE(item.alignment(), Qt::Alignment());
}

HALVEX_TEST_MAIN(LayoutHelpersTest)
#include "LayoutHelpersTest.moc"
