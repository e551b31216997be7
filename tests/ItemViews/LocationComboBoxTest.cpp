#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/ItemViews/FilterViewContainer.h>
#include <vorel/ItemViews/LocationComboBox.h>
#include <vorel/ItemViews/MultilevelComboBox.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// One row per line, indented by one space per level.
void fill(QStandardItemModel &model, const QStringList &lines)
{
    QList<QStandardItem *> parents;
    for (const QString &strLine : lines) {
        const int iDepth = strLine.size() - strLine.trimmed().size();
        auto *pItem = new QStandardItem(strLine.trimmed());
        parents = parents.mid(0, iDepth);
        (parents.isEmpty() ? model.invisibleRootItem() : parents.last())->appendRow(pItem);
        parents << pItem;
    }
}

QModelIndex find(const QAbstractItemModel &model, const QString &strName)
{
    return model.match(model.index(0, 0), Qt::DisplayRole, strName, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

const QStringList kSites = {"Harbour",        " Warehouse", "  Floor 1", "   Dock camera",
                            "   Gate camera", "Airport",    " Terminal", "  Hall camera"};

class Location : public vorel::LocationComboBox
{
public:
    using LocationComboBox::LocationComboBox;
    using LocationComboBox::ParseModel;
};

// The drop-down of a combo box: the window that holds its tree.
QWidget *dropDown(const vorel::LocationComboBox &combo)
{
    return combo.LocationView() ? combo.LocationView()->window() : nullptr;
}

} // namespace

class LocationComboBoxTest : public QObject
{
    Q_OBJECT

private:
    QStandardItemModel m_model;

    void pressRow(QAbstractItemView *pView, const QString &strName)
    {
        const QModelIndex index = find(m_model, strName);
        pView->scrollTo(index);
        QVERIFY(pView->viewport()->rect().contains(pView->visualRect(index).center()));
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, pView->visualRect(index).center());
    }

private Q_SLOTS:
    void init()
    {
        m_model.clear();
        fill(m_model, kSites);
    }

    void parseModelFindsTheFirstNodeInPreOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");

        QTest::newRow("first of two cameras") << "camera"
                                              << "Dock camera";
        QTest::newRow("case counts") << "Camera"
                                     << "";
        QTest::newRow("a parent before its children") << "a"
                                                      << "Harbour";
        QTest::newRow("the second tree") << "Hall"
                                         << "Hall camera";
        QTest::newRow("nothing") << "Garage"
                                 << "";
    }

    void parseModelFindsTheFirstNodeInPreOrder()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);

        Location combo;
        QCOMPARE(combo.ParseModel(&m_model, {}, text).data().toString(), found);
        QVERIFY(!combo.ParseModel(nullptr, {}, text).isValid());
    }

    void clickPicksTheItemWithTheSameRowNumber()
    {
        QStandardItemModel flat;
        fill(flat, {"Harbour", " Warehouse", " Office", "Airport", "Station"});
        vorel::LocationComboBox combo;
        combo.SetLocationModel(&flat);
        QCOMPARE(combo.model(), &flat);
        QCOMPARE(combo.LocationModel(), &flat);
        combo.show();
        combo.showPopup();
        auto *pTree = qobject_cast<QTreeView *>(combo.LocationView());
        pTree->expandAll();
        // "Office" is row 1 below Harbour; the combo box takes its top-level row 1.
        const QModelIndex office = find(flat, "Office");
        QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {}, pTree->visualRect(office).center());
        QCOMPARE(combo.currentText(), "Airport");
        QVERIFY(!dropDown(combo)->isVisible());
    }

    void dropDownSizeAndRefusals()
    {
        QStandardItemModel empty;
        vorel::LocationComboBox combo;
        combo.resize(160, 24);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.SetLocationModel(&empty);
        combo.showPopup();
        QVERIFY(!dropDown(combo)->isVisible());

        QStandardItemModel one;
        fill(one, {"Harbour"});
        combo.SetLocationModel(&one);
        combo.showPopup();
        QCOMPARE(dropDown(combo)->width(), 160);
        combo.hidePopup();
        combo.SetViewSize(200, 120);
        combo.showPopup();
        QCOMPARE(dropDown(combo)->size(), QSize(200, 120));
        QCOMPARE(dropDown(combo)->geometry().topLeft(), combo.mapToGlobal(QPoint(0, combo.height() - 2)));

        // Escape, Return and Enter close it and go no further.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            combo.showPopup();
            QVERIFY(dropDown(combo)->isVisible());
            QTest::keyClick(&combo, key);
            QVERIFY(!dropDown(combo)->isVisible());
        }
    }

    void containersAreOwnedAndReplaced()
    {
        auto *pCombo = new vorel::LocationComboBox;
        QPointer<QWidget> pFirst = dropDown(*pCombo);
        QVERIFY(pFirst && !pFirst->parent());

        // Installing the current container again keeps it.
        pCombo->SetViewContainer(static_cast<vorel::FilterViewContainer *>(pFirst.data()));
        QVERIFY(pFirst);
        pCombo->SetLocationModel(&m_model);
        QCOMPARE(pCombo->LocationModel(), &m_model);

        // A container without a view means no model.
        QPointer<vorel::FilterViewContainer> pEmpty = new vorel::FilterViewContainer(nullptr, true);
        pCombo->SetViewContainer(pEmpty);
        QVERIFY(!pFirst);
        QVERIFY(!pCombo->LocationModel());
        pCombo->SetLocationModel(&m_model);
        pCombo->showPopup();
        QVERIFY(!pEmpty->isVisible());

        delete pCombo;
        QVERIFY(!pEmpty);
    }

    void multilevelPickReportsInOrder()
    {
        vorel::MultilevelComboBox combo;
        combo.SetModel(&m_model);
        combo.resize(240, 24);
        combo.show();
        combo.showPopup();
        auto *pTree = qobject_cast<QTreeView *>(combo.LocationView());
        QVERIFY(pTree->isExpanded(find(m_model, "Harbour")));
        QCOMPARE(dropDown(combo)->height(), 300);
        support::SignalLog log(&combo);

        pTree->expandAll();
        pressRow(pTree, "Gate camera");
        QVERIFY(!dropDown(combo)->isVisible());
        QCOMPARE(combo.count(), 1);
        QCOMPARE(combo.currentText(), "Gate camera");
        QCOMPARE(combo.GetCurrentIndex(), find(m_model, "Gate camera"));
        QCOMPARE(log.take(), "SignalCurrentChanged(1:0,-1:-1) SignalCurrentIndexChanged(1:0) SignalPressed(1:0)");

        combo.showPopup();
        pressRow(pTree, "Gate camera");
        QCOMPARE(log.take(), "SignalPressed(1:0)");
    }

    void multilevelSetCurrentIndex()
    {
        vorel::MultilevelComboBox combo;
        combo.SetModel(&m_model);
        support::SignalLog log(&combo);
        const QModelIndex hall = find(m_model, "Hall camera");
        combo.SetCurrentIndex(hall);
        QCOMPARE(combo.currentText(), "Hall camera");
        QCOMPARE(log.take(), "SignalCurrentChanged(0:0,-1:-1) SignalCurrentIndexChanged(0:0)");

        // The current node again only refreshes the text.
        combo.clear();
        combo.SetCurrentIndex(hall);
        QCOMPARE(combo.currentText(), "Hall camera");
        QCOMPARE(log.take(), "");

        // An invalid index empties the combo box; the tree keeps its node.
        combo.SetCurrentIndex({});
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.GetCurrentIndex(), hall);

        // A renamed node shows its new name once the host connects the model.
        connect(&m_model, SIGNAL(dataChanged(QModelIndex, QModelIndex)), &combo,
                SLOT(OnDataChanged(QModelIndex, QModelIndex)));
        combo.SetCurrentIndex(hall);
        m_model.setData(hall, "Hall camera 2");
        QCOMPARE(combo.currentText(), "Hall camera 2");
    }

    void multilevelSearchMovesThePickAndClosingKeepsIt()
    {
        vorel::MultilevelComboBox combo;
        combo.SetModel(&m_model);
        combo.resize(240, 24);
        combo.show();
        combo.showPopup();
        auto *pEdit = dropDown(combo)->findChild<QLineEdit *>("m_pFilterLineEdit");
        QVERIFY(pEdit->isVisible());
        support::SignalLog log(&combo, {"SignalCurrentIndexChanged"});

        QTest::keyClicks(pEdit, "hall");
        QCOMPARE(combo.currentText(), "Hall camera");
        log.take();

        // Closing empties the search box; the pick survives, with no signal for an invalid index.
        combo.hidePopup();
        QCOMPARE(pEdit->text(), "");
        QCOMPARE(combo.GetCurrentIndex(), find(m_model, "Hall camera"));
        QCOMPARE(combo.currentText(), "Hall camera");
        QCOMPARE(log.take(), "");

        // A pick pressed while searching survives as well.
        combo.showPopup();
        QTest::keyClicks(pEdit, "dock");
        pressRow(combo.LocationView(), "Gate camera");
        QCOMPARE(combo.GetCurrentIndex(), find(m_model, "Gate camera"));
        QCOMPARE(combo.currentText(), "Gate camera");
    }
};

HALVEX_TEST_MAIN(LocationComboBoxTest)
#include "LocationComboBoxTest.moc"
