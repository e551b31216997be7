/*
 * Checks a check box in a tree view's header that sums up the check states of the top-level rows
 * and sets them when clicked, and checks how header sections take their sizes from the model.
 * Fixture joins a model and a view; tests then change items or click where the style draws the
 * box, and compare the row states, the box state and the logged signals. The box state is kept in
 * the model's header data under Qt::CheckStateRole, so the tests read it from there and not from
 * the view.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/ItemViews/HeaderView.h>
#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/TreeView.h>

#include <QStandardItemModel>
#include <QStyleOptionViewItem>

namespace {

// Top-level rows with the given check states (0, 1, 2) and a check-all box in section 0.
struct Fixture
{
    explicit Fixture(const QVector<int> &states, const QVariant &completeCount = {}, bool bCheckable = true)
    {
        // Header data is accepted only for columns that exist, so the columns come before it.
        model.setColumnCount(2);
        model.setHorizontalHeaderLabels({"Camera", "Address"});
        model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
        model.setHeaderData(0, Qt::Horizontal, bCheckable, vorel::HeaderCheckableRole);
        // The value is a number of checked rows that already counts as complete. Without one, all
        // rows must be checked.
        if (completeCount.isValid())
            model.setHeaderData(0, Qt::Horizontal, completeCount, vorel::PageTagRole);
        view.setModel(&model);
        view.resize(300, 200);
        // The view already has the model here, so the box has to follow each inserted row; nothing
        // sets the aggregate directly.
        for (int iState : states)
            model.appendRow(row(Qt::CheckState(iState)));
    }

    static QList<QStandardItem *> row(Qt::CheckState state)
    {
        // Built anew on each call, because a model owns its items and an item can belong to one
        // model only. The address cell gets no check box.
        auto *pItem = new QStandardItem("Lobby");
        pItem->setCheckable(true);
        pItem->setCheckState(state);
        return {pItem, new QStandardItem("10.0.0.1")};
    }

    int boxState() const { return model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }

    QString rowStates() const
    {
        QStringList states;
        for (int iRow = 0; iRow < model.rowCount(); ++iRow)
            states << QString::number(model.item(iRow)->checkState());
        // 0 is unchecked, 1 partial and 2 checked, so "2,2,0" means that the last of three rows is
        // unchecked.
        return states.join(',');
    }

    // The centre of the check box of a section, as the style places it.
    QPoint boxCentre(int iSection) const
    {
        QHeaderView *pHeader = view.header();
        QStyleOptionViewItem option;
        option.initFrom(pHeader);
        // The style gives the indicator a place only when the option says that there is one. The
        // display flag and the text are set so that the layout also allows for the label.
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = model.headerData(iSection, Qt::Horizontal).toString();
        // In viewport coordinates, as the clicks are sent to the header's viewport.
        option.rect = QRect(pHeader->sectionViewportPosition(iSection), 0, pHeader->sectionSize(iSection),
                            pHeader->viewport()->height());
        return pHeader->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, pHeader).center();
    }

    // Declared before the view, so the view is destroyed first, while its model still exists.
    QStandardItemModel model;
    vorel::TreeView view;
};

} // namespace

class HeaderViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheAggregateOfTopLevelRows_data();
    void showsTheAggregateOfTopLevelRows();
    void followsRowsAndReportsOnce();
    void togglesAllRowsOnAClickOnTheBox_data();
    void togglesAllRowsOnAClickOnTheBox();
    void leavesOtherClicksToTheHeader();
    void onlyReportsWhenNotAutomatic();
    void sizesSectionsFromTheModel();
};

void HeaderViewTest::initTestCase()
{
    // A signal spy can store arguments only of types known to the meta-type system.
    // headerDataChanged, for one, carries a Qt::Orientation.
    qRegisterMetaType<Qt::CheckState>();
    qRegisterMetaType<Qt::Orientation>();
}

void HeaderViewTest::showsTheAggregateOfTopLevelRows_data()
{
    QTest::addColumn<QVector<int>>("states");
    QTest::addColumn<QVariant>("completeCount");
    QTest::addColumn<int>("expected");

    QTest::newRow("none checked") << QVector<int>{0, 0} << QVariant() << int(Qt::Unchecked);
    // A partially checked row counts as not checked and does not make the box partial.
    QTest::newRow("partial rows are not checked") << QVector<int>{1, 0} << QVariant() << int(Qt::Unchecked);
    QTest::newRow("some checked") << QVector<int>{2, 2, 2, 0, 1} << QVariant() << int(Qt::PartiallyChecked);
    // Three rows are checked and the count is 3, so the box is checked although two rows are not.
    // With two checked, as in the next case, it is partial.
    QTest::newRow("complete count reached") << QVector<int>{2, 2, 2, 0, 1} << QVariant(3) << int(Qt::Checked);
    QTest::newRow("complete count missed") << QVector<int>{2, 2, 0, 0, 1} << QVariant(3) << int(Qt::PartiallyChecked);
    QTest::newRow("all checked") << QVector<int>{2, 2} << QVariant() << int(Qt::Checked);
}

void HeaderViewTest::showsTheAggregateOfTopLevelRows()
{
    QFETCH(QVector<int>, states);
    QFETCH(QVariant, completeCount);
    QFETCH(int, expected);

    Fixture fixture(states, completeCount);
    QCOMPARE(fixture.boxState(), expected);
}

void HeaderViewTest::followsRowsAndReportsOnce()
{
    Fixture fixture({2, 0});
    support::SignalLog log(&fixture.view, {"SignalHeaderCheckStateChanged"});
    QSignalSpy headerChanges(&fixture.model, &QAbstractItemModel::headerDataChanged);

    // The box starts out partial, with one row of two checked, and this completes it.
    fixture.model.item(1)->setCheckState(Qt::Checked);
    QCOMPARE(log.take(), "SignalHeaderCheckStateChanged(2)");
    fixture.model.appendRow(Fixture::row(Qt::Unchecked));
    // Two of three rows are checked now, so the box falls back to partial.
    QCOMPARE(log.take(), "SignalHeaderCheckStateChanged(1)");
    fixture.model.item(2)->setText("Gate"); // not a check state change
    fixture.model.removeRows(0, 3);
    // Without rows the box is unchecked, not "all checked". Removing three rows gives one report,
    // and a report caused by setText would show up here as an extra entry.
    QCOMPARE(log.take(), "SignalHeaderCheckStateChanged(0)");
    // The state is stored with the model's signals blocked.
    QCOMPARE(headerChanges.count(), 0);
}

void HeaderViewTest::togglesAllRowsOnAClickOnTheBox_data()
{
    QTest::addColumn<QVector<int>>("states");
    QTest::addColumn<QVariant>("completeCount");
    QTest::addColumn<QString>("expectedRows");
    QTest::addColumn<QString>("expectedLog");

    // A click on a partial box checks the rows instead of clearing them.
    QTest::newRow("partial box checks all") << QVector<int>{2, 2, 2, 0, 0} << QVariant() << "2,2,2,2,2"
                                            << "SignalHeadClicked(2) SignalCheckStateChanged(2)";
    // The count makes this box complete, so a click clears the rows, though two of them were
    // unchecked already.
    QTest::newRow("complete box clears all") << QVector<int>{2, 2, 2, 0, 0} << QVariant(3) << "0,0,0,0,0"
                                             << "SignalHeadClicked(0) SignalCheckStateChanged(0)";
}

void HeaderViewTest::togglesAllRowsOnAClickOnTheBox()
{
    QFETCH(QVector<int>, states);
    QFETCH(QVariant, completeCount);
    QFETCH(QString, expectedRows);
    QFETCH(QString, expectedLog);

    Fixture fixture(states, completeCount);
    fixture.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    // Watches the header, not the view, and starts after the rows are in, so it holds only what
    // the click causes.
    support::SignalLog log(fixture.view.header(), {"SignalHeadClicked", "SignalCheckStateChanged"});
    QTest::mouseClick(fixture.view.header()->viewport(), Qt::LeftButton, {}, fixture.boxCentre(0));
    QCOMPARE(fixture.rowStates(), expectedRows);
    QCOMPARE(log.take(), expectedLog);
}

void HeaderViewTest::leavesOtherClicksToTheHeader()
{
    Fixture fixture({0, 0}, {}, false);
    fixture.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    QHeaderView *pHeader = fixture.view.header();
    QSignalSpy sectionClicks(pHeader, &QHeaderView::sectionClicked);

    // Section 0 is not marked checkable here, so a click where its box would be is an ordinary
    // section click.
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, fixture.boxCentre(0));
    QCOMPARE(sectionClicks.count(), 1);
    QCOMPARE(fixture.rowStates(), "0,0");

    // A box of its own in another section toggles section 0's state; a click beside it is ordinary.
    fixture.model.setHeaderData(0, Qt::Horizontal, true, vorel::HeaderCheckableRole);
    // The check state gives section 1 a box, but it is not marked checkable itself; only section 0
    // is.
    fixture.model.setHeaderData(1, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, fixture.boxCentre(1));
    QCOMPARE(fixture.rowStates(), "2,2");
    // Ten pixels in from the right edge of section 0, away from the box and from the border used
    // for resizing.
    const QPoint beside(pHeader->sectionPosition(0) + pHeader->sectionSize(0) - 10, pHeader->height() / 2);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, beside);
    // The count went from 1 to 2 through the click beside the box, so the click on section 1's box
    // was not passed on as a section click.
    QCOMPARE(sectionClicks.count(), 2);
    QCOMPARE(fixture.rowStates(), "2,2");
}

void HeaderViewTest::onlyReportsWhenNotAutomatic()
{
    Fixture fixture({0, 2});
    // static_cast does not check the type, so this relies on TreeView using a HeaderView as its
    // header.
    auto *pHeader = static_cast<vorel::HeaderView *>(fixture.view.header());
    pHeader->SetAutoChangeCheckbox(false);
    fixture.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    support::SignalLog log(pHeader, {"SignalHeadClicked", "SignalCheckStateChanged"});
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, fixture.boxCentre(0));
    // The box was partial, so the click asks for 2, but the rows keep their states and
    // SignalCheckStateChanged is not sent. Applying the state is left to the receiver.
    QCOMPARE(log.take(), "SignalHeadClicked(2)");
    QCOMPARE(fixture.rowStates(), "0,2");
}

void HeaderViewTest::sizesSectionsFromTheModel()
{
    QStandardItemModel model(1, 3);
    model.setHorizontalHeaderLabels({"Camera", "Address", "Site"});
    model.setHeaderData(1, Qt::Horizontal, 140u, vorel::SectionWidthRole);
    // A width of -1 is an invalid width, so this hint gives only a height.
    model.setHeaderData(0, Qt::Horizontal, QSize(-1, 30), Qt::SizeHintRole);
    model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    model.setHeaderData(2, Qt::Horizontal, QSize(-1, 30), Qt::SizeHintRole);

    // sectionSizeFromContents is protected in QHeaderView; the using declaration makes it callable
    // from the test, and the other one inherits the constructors.
    struct : vorel::HeaderView
    {
        using HeaderView::HeaderView;
        using HeaderView::sectionSizeFromContents;
    } header{Qt::Horizontal};
    // A stretched last section would take its width from the window instead of its contents.
    header.setStretchLastSection(false);
    header.setModel(&model);
    QCOMPARE(header.sectionSize(1), 140);

    // The expected widths are measured in bold, because the header sizes its labels for bold text
    // even when its own font is not.
    QFont bold = header.font();
    bold.setBold(true);
    QStyleOptionHeader option;
    option.initFrom(&header);
    const int iMargin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, &option, &header);
    // Section 0 has a check state and gets 22 pixels beyond text and margin, while section 2
    // below, without one, gets 4. The box thus accounts for 18.
    QCOMPARE(header.sectionSizeFromContents(0),
             QSize(QFontMetrics(bold).horizontalAdvance("Camera") + iMargin + 22, 30));
    QCOMPARE(header.sectionSizeFromContents(2), QSize(QFontMetrics(bold).horizontalAdvance("Site") + iMargin + 4, 30));
    // The height from the two size hints carries over to the header as a whole.
    QCOMPARE(header.sizeHint().height(), 30);
}

HALVEX_TEST_MAIN(HeaderViewTest)
#include "HeaderViewTest.moc"
