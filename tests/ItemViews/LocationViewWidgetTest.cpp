#include "Support/TestMain.h"

#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/LocationViewWidget.h>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

constexpr int kPrivateRole = Qt::UserRole + 7;

// One row per line, indented by one space per level. A name ending in "!" is stored without it and carries
// data under kPrivateRole.
void fill(QStandardItemModel &model, const QStringList &lines)
{
    QList<QStandardItem *> parents;
    for (QString strLine : lines) {
        const int iDepth = strLine.size() - strLine.trimmed().size();
        strLine = strLine.trimmed();
        auto *pItem = new QStandardItem;
        if (strLine.endsWith('!')) {
            strLine.chop(1);
            pItem->setData(true, kPrivateRole);
        }
        pItem->setText(strLine);
        parents = parents.mid(0, iDepth);
        (parents.isEmpty() ? model.invisibleRootItem() : parents.last())->appendRow({pItem, new QStandardItem});
        parents << pItem;
    }
}

QModelIndex find(const QAbstractItemModel &model, const QString &strName)
{
    return model.match(model.index(0, 0), Qt::DisplayRole, strName, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

const QStringList kDevices = {
    "North site", " Lobby", " Parking Cam", "  Gate!", "South site", " Gate cam", " Dock cam!",
};

} // namespace

class LocationViewWidgetTest : public QObject
{
    Q_OBJECT

private:
    QStandardItemModel m_model;
    QTreeView m_view;
    vorel::LocationViewWidget m_box;

    QLineEdit *edit() { return m_box.findChild<QLineEdit *>("m_pFilterLineEdit"); }
    QString current() { return m_view.currentIndex().data().toString(); }

    void type(const QString &strText)
    {
        edit()->clear();
        QTest::keyClicks(edit(), strText);
    }

    // The rows that Return lands on, one after another.
    QString returns(int iCount)
    {
        QStringList visited;
        for (int i = 0; i < iCount; ++i) {
            QTest::keyClick(edit(), Qt::Key_Return);
            visited << current();
        }
        return visited.join(", ");
    }

private Q_SLOTS:
    void init()
    {
        m_model.clear();
        m_model.setColumnCount(2);
        fill(m_model, kDevices);
        m_view.setModel(&m_model);
        m_box.SetView(&m_view);
        m_box.SetNotLocationKey(kPrivateRole);
        edit()->clear();
        m_view.setCurrentIndex({});
    }

    void typingHighlightsAndLandsOnTheFirstMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QString>("current");

        QTest::newRow("two keywords, either matches") << "cam lobby" << QStringList{"cam", "lobby"} << "Lobby";
        QTest::newRow("case is ignored") << "PARKING" << QStringList{"PARKING"} << "Parking Cam";
        QTest::newRow("extra spaces make no keyword") << "  dock  gate " << QStringList{"dock", "gate"} << "Gate cam";
        QTest::newRow("private rows are skipped") << "gate" << QStringList{"gate"} << "Gate cam";
        QTest::newRow("a site itself") << "south" << QStringList{"south"} << "South site";
        QTest::newRow("no match") << "garage" << QStringList{"garage"} << "";
    }

    void typingHighlightsAndLandsOnTheFirstMatch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, keywords);
        QFETCH(QString, current);

        m_view.setCurrentIndex(find(m_model, "Dock cam"));
        type(text);
        QCOMPARE(m_model.headerData(0, Qt::Horizontal, vorel::HighlightKeywordsRole).toStringList(), keywords);
        QCOMPARE(this->current(), current);
    }

    void emptyTextClearsTheHighlightAndTheCurrentRow()
    {
        type("cam");
        edit()->clear();
        QVERIFY(m_model.headerData(0, Qt::Horizontal, vorel::HighlightKeywordsRole).isValid());
        QCOMPARE(m_model.headerData(0, Qt::Horizontal, vorel::HighlightKeywordsRole).toStringList(), QStringList());
        QVERIFY(!m_view.currentIndex().isValid());
        QVERIFY(m_view.selectionModel()->selectedIndexes().isEmpty());
    }

    void returnStepsThroughTheMatchesAndWraps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("visited");

        QTest::newRow("from the typed hit") << "cam lobby"
                                            << ""
                                            << "Parking Cam, Gate cam, Lobby, Parking Cam";
        QTest::newRow("one match stays") << "parking"
                                         << ""
                                         << "Parking Cam, Parking Cam";
        QTest::newRow("from a row the user chose") << "cam"
                                                   << "South site"
                                                   << "Gate cam, Parking Cam";
        QTest::newRow("on from a private row") << "gate"
                                               << "Gate"
                                               << "Gate cam, Gate cam";
        QTest::newRow("empty text keeps the current row") << ""
                                                          << "Lobby"
                                                          << "Lobby, Lobby";
        QTest::newRow("empty text and no current row") << ""
                                                       << ""
                                                       << ", ";
    }

    void returnStepsThroughTheMatchesAndWraps()
    {
        QFETCH(QString, text);
        QFETCH(QString, start);
        QFETCH(QString, visited);

        type(text);
        if (!start.isEmpty())
            m_view.setCurrentIndex(find(m_model, start));
        QCOMPARE(returns(visited.count(',') + 1), visited);
    }

    void returnDoesNothingFromAnotherColumn()
    {
        type("cam");
        const QModelIndex cell = find(m_model, "Gate cam").siblingAtColumn(1);
        m_view.setCurrentIndex(cell);
        QTest::keyClick(edit(), Qt::Key_Return);
        QCOMPARE(m_view.currentIndex(), cell);
    }

    void searchButtonStepsLikeReturn()
    {
        type("cam");
        QTest::mouseClick(m_box.findChild<QWidget *>("m_pSearchBtn"), Qt::LeftButton);
        QCOMPARE(current(), "Gate cam");
    }

    void unboundBoxDoesNothing()
    {
        m_model.setHeaderData(0, Qt::Horizontal, QStringList{"before"}, vorel::HighlightKeywordsRole);
        vorel::LocationViewWidget box;
        auto *pEdit = box.findChild<QLineEdit *>("m_pFilterLineEdit");
        QTest::keyClicks(pEdit, "cam");
        QTest::keyClick(pEdit, Qt::Key_Return);

        // A bound view that is deleted leaves the box unbound.
        auto *pView = new QTreeView;
        pView->setModel(&m_model);
        box.SetView(pView);
        delete pView;
        QTest::keyClicks(pEdit, "lobby");
        QTest::keyClick(pEdit, Qt::Key_Return);
        QCOMPARE(m_model.headerData(0, Qt::Horizontal, vorel::HighlightKeywordsRole).toStringList(),
                 QStringList{"before"});
    }

    void hostMayDeleteTheViewWhenTheKeywordsChange()
    {
        QPointer<QTreeView> pView = new QTreeView;
        pView->setModel(&m_model);
        m_box.SetView(pView);
        connect(&m_model, &QAbstractItemModel::headerDataChanged, pView.data(), [&] { delete pView.data(); });
        type("cam");
        QVERIFY(!pView);
        QCOMPARE(m_model.headerData(0, Qt::Horizontal, vorel::HighlightKeywordsRole).toStringList(), QStringList{"c"});
    }

    void hostMayDeleteTheBoxWhenTheSearchMovesTheCurrentRow()
    {
        QPointer<vorel::LocationViewWidget> pBox = new vorel::LocationViewWidget;
        pBox->SetView(&m_view);
        QTest::keyClicks(pBox->findChild<QLineEdit *>("m_pFilterLineEdit"), "cam");
        QCOMPARE(current(), "Parking Cam");
        const auto connection =
            connect(m_view.selectionModel(), &QItemSelectionModel::currentChanged, this, [&] { delete pBox.data(); });
        QTest::mouseClick(pBox->findChild<QWidget *>("m_pSearchBtn"), Qt::LeftButton);
        disconnect(connection);
        QVERIFY(!pBox);
        QCOMPARE(current(), "Gate cam");
    }
};

HALVEX_TEST_MAIN(LocationViewWidgetTest)
#include "LocationViewWidgetTest.moc"
