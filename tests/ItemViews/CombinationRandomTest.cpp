#include "JoinText.h"
#include "Support/TestMain.h"

#include <vorel/ItemViews/CombinationModel.h>
#include <vorel/ItemViews/Combination_Model.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kSteps = 160;
constexpr int kColumns = 2;
const char *const kDestroyedWarning = "---CCombination_ModelPrivate::OnSourceModelDestroyed--";

class CopyingModel : public vorel::CombinationModel
{
public:
    using CombinationModel::RemoveModel;
};

// A model as an operator sees it: checked by the tester, shown expanded in a tree, with a row selected.
struct Watched
{
    explicit Watched(QAbstractItemModel *pModel)
        : tester(pModel, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        view.setModel(pModel);
        view.resize(320, 480);
        view.show();
    }

    QAbstractItemModelTester tester;
    QTreeView view;
};

class RandomChanges
{
public:
    explicit RandomChanges(quint32 uSeed)
        : m_random(uSeed)
    {}

    int below(int iCount) { return iCount <= 0 ? 0 : int(m_random.bounded(quint32(iCount))); }
    bool chance(int iPercent) { return below(100) < iPercent; }
    QString name() { return QString("n%1").arg(m_iNext++); }

    QList<QStandardItem *> newRow()
    {
        const QString strName = name();
        QList<QStandardItem *> row{new QStandardItem(strName), new QStandardItem(strName + "x")};
        if (chance(30))
            row.first()->appendRow({new QStandardItem(name()), new QStandardItem("c")});
        return row;
    }

    std::unique_ptr<QStandardItemModel> newSource()
    {
        auto pModel = std::make_unique<QStandardItemModel>();
        for (int i = below(4); i > 0; --i)
            pModel->appendRow(newRow());
        return pModel;
    }

    // The parent item of a random row set: the top level or a row at most two levels down.
    QStandardItem *parentItem(QStandardItemModel &model)
    {
        QStandardItem *pParent = model.invisibleRootItem();
        for (int iDepth = 0; iDepth < 2 && pParent->rowCount() > 0 && chance(45); ++iDepth) {
            QStandardItem *pChild = pParent->child(below(pParent->rowCount()), 0);
            if (!pChild)
                break;
            pParent = pChild;
        }
        return pParent;
    }

    // Any row of a model shown in a view, for the selection.
    QModelIndex anyRow(const QAbstractItemModel &model, QModelIndex parent = {})
    {
        while (model.rowCount(parent) > 0) {
            const QModelIndex row = model.index(below(model.rowCount(parent)), 0, parent);
            if (!chance(50) || !model.hasChildren(row))
                return row;
            parent = row;
        }
        return parent;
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

void CombinationRandomTest::randomChangesKeepTheJoin_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 uSeed : {1u, 7u, 2024u, 90210u})
        QTest::addRow("seed %u", uSeed) << uSeed;
}

void CombinationRandomTest::randomChangesKeepTheJoin()
{
    QFETCH(quint32, seed);
    RandomChanges random(seed);
    std::vector<std::unique_ptr<QStandardItemModel>> sources;

    CopyingModel copying;
    vorel::Combination_Model flat;
    flat.SetColumnCount(kColumns);
    QStandardItemModel root(1, kColumns);
    root.setItem(0, 0, new QStandardItem("All sites"));
    vorel::Combination_Model rooted;
    rooted.SetRootModel(&root);
    Watched watchedCopying(&copying), watchedFlat(&flat), watchedRooted(&rooted);
    Watched *const watched[] = {&watchedCopying, &watchedFlat, &watchedRooted};

    const auto add = [&] {
        sources.push_back(random.newSource());
        QVERIFY(copying.AddModel(sources.back().get()));
        QVERIFY(flat.AddModel(sources.back().get()));
        QVERIFY(rooted.AddModel(sources.back().get()));
    };
    for (int i = 0; i < 3; ++i)
        add();

    for (int iStep = 0; iStep < kSteps; ++iStep) {
        if (sources.empty())
            add();
        const int iSource = random.below(int(sources.size()));
        QStandardItemModel &source = *sources[iSource];
        QStandardItem *pParent = random.parentItem(source);
        const int iRows = pParent->rowCount();
        const int iWhat = random.below(100);
        QString strStep;
        if (iWhat < 24) {
            const int iRow = random.below(iRows + 1);
            strStep = QString("insert at %1").arg(iRow);
            pParent->insertRow(iRow, random.newRow());
        } else if (iWhat < 40 && iRows > 0) {
            const int iFirst = random.below(iRows);
            strStep = QString("remove from %1").arg(iFirst);
            pParent->removeRows(iFirst, 1 + random.below(qMin(2, iRows - iFirst)));
        } else if (iWhat < 58 && iRows > 0) {
            const int iRow = random.below(iRows);
            const int iColumn = random.below(kColumns);
            strStep = QString("set (%1, %2)").arg(iRow).arg(iColumn);
            if (QStandardItem *pItem = pParent->child(iRow, iColumn))
                pItem->setText(random.name());
            else
                pParent->setChild(iRow, iColumn, new QStandardItem(random.name()));
        } else if (iWhat < 64) {
            strStep = "append by setChild";
            pParent->setChild(iRows, 0, new QStandardItem(random.name()));
        } else if (iWhat < 72) {
            strStep = "sort";
            source.sort(random.below(kColumns), random.chance(50) ? Qt::AscendingOrder : Qt::DescendingOrder);
        } else if (iWhat < 76) {
            strStep = "clear";
            source.clear();
        } else if (iWhat < 84) {
            strStep = "add a source";
            add();
        } else if (iWhat < 92) {
            strStep = "remove a source";
            QVERIFY(copying.RemoveModel(&source));
            QVERIFY(flat.RemoveModel(&source));
            QVERIFY(rooted.RemoveModel(&source));
            sources.erase(sources.begin() + iSource);
        } else {
            strStep = "delete a source";
            QTest::ignoreMessage(QtWarningMsg, kDestroyedWarning);
            QTest::ignoreMessage(QtWarningMsg, kDestroyedWarning);
            sources.erase(sources.begin() + iSource);
        }

        for (Watched *pWatched : watched) {
            QAbstractItemModel &model = *pWatched->view.model();
            pWatched->view.expandAll();
            pWatched->view.selectionModel()->select(random.anyRow(model),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QCOMPARE(pWatched->view.header()->count(), model.columnCount());
        }
        QCoreApplication::processEvents();
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QString("step %1: %2").arg(iStep).arg(strStep)));

        std::vector<const QAbstractItemModel *> models;
        for (const auto &pSource : sources)
            models.push_back(pSource.get());
        const QString strExpected = jointext::joinedText(models, kColumns);
        const auto check = [&](const QString &strActual, const char *szWhich) {
            if (strActual != strExpected)
                qInfo("step %d (%s) broke the %s join", iStep, qPrintable(strStep), szWhich);
            QCOMPARE(strActual, strExpected);
        };
        check(jointext::treeText(copying, {}, kColumns), "copying");
        check(jointext::treeText(flat, {}, kColumns), "flat");
        QCOMPARE(rooted.rowCount(), 1);
        check(jointext::treeText(rooted, rooted.index(0, 0), kColumns), "rooted");
        if (QTest::currentTestFailed())
            return;
    }
}

HALVEX_TEST_MAIN(CombinationRandomTest)
#include "CombinationRandomTest.moc"
