/*
 * Checks a combo-box model that puts a row "All" ahead of the rows of the models added to it.
 * Small standard models serve as sources, and the joined display texts, the source counts and the
 * data of the first row are compared after adding and removing them. The last test follows who
 * deletes what when the model lets go of its sources.
 */
#include "Support/TestMain.h"

#include <vorel/ItemViews/ComboBoxModel.h>
#include <vorel/ItemViews/ItemDataRole.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPointer>
#include <QStandardItemModel>
#include <QTranslator>
#include <QTreeView>

namespace {

// A host's translation of the combo-box model's texts.
class GermanTranslator : public QTranslator
{
public:
    // A translator without a loaded file counts as empty unless it says otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char *szContext, const char *szSource, const char *, int) const override
    {
        // Only this text in this context is translated. The null string for the rest means no
        // translation, so Qt goes on to other translators or the source text.
        if (qstrcmp(szContext, "vorel::ComboBoxModel") == 0 && qstrcmp(szSource, "All") == 0)
            return QStringLiteral("Alle");
        return {};
    }
};

void addRows(QStandardItemModel &model, const QStringList &texts)
{
    for (const QString &strText : texts)
        model.appendRow(new QStandardItem(strText));
}

// The display texts of the rows: "All Lobby Gate".
QString rows(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int iRow = 0; iRow < model.rowCount(); ++iRow)
        texts << model.index(iRow, 0).data().toString();
    return texts.join(' ');
}

} // namespace

class ComboBoxModelTest : public QObject
{
    Q_OBJECT

private slots:
    void passesTheTester();
    void leadsWithTheAllRow();
    void translatesTheAllRow();
    void joinsTheAddedModels();
    void letsGoOfTheAllModelWithTheOthers();
};

void ComboBoxModelTest::passesTheTester()
{
    vorel::ComboBoxModel model;
    // Attached before the first source comes, so the tester follows every addition, change and
    // removal below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTreeView view;
    view.setModel(&model);

    QStandardItemModel cameras;
    QStandardItemModel sites;
    addRows(cameras, {"Lobby", "Gate", "Yard"});
    addRows(sites, {"North", "South"});
    QVERIFY(model.AddComboBoxModel(&cameras));
    QVERIFY(model.AddComboBoxModel(&sites));
    addRows(cameras, {"Dock"});
    sites.removeRow(0);
    QVERIFY(model.RemoveModel(&cameras));
    QCOMPARE(rows(model), "All South");
    QCOMPARE(view.header()->count(), model.columnCount());
    model.RemoveAllModels();
    // The "All" row comes from a joined model too, so it goes with the others.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(view.header()->count(), model.columnCount());
}

void ComboBoxModelTest::leadsWithTheAllRow()
{
    vorel::ComboBoxModel model;
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 1);
    const QModelIndex all = model.index(0, 0);
    QCOMPARE(all.data().toString(), "All");
    QCOMPARE(all.data(Qt::ToolTipRole).toString(), "All");
    // The marker's value is 0, so a reader must ask whether the data is null and not whether it is
    // true.
    const QVariant marker = all.data(vorel::AllItemRole);
    QCOMPARE(marker.userType(), int(QMetaType::Int));
    QCOMPARE(marker.toInt(), 0);
    QVERIFY(model.flags(all) & Qt::ItemIsSelectable);
    QVERIFY(!(model.flags(all) & Qt::ItemIsEditable));

    QCOMPARE(model.GetModelCount(), 1);
    // As a child of the combo-box model, the "All" model is deleted with it at the latest.
    QCOMPARE(model.GetModel(0)->parent(), &model);
    // Header data of section 0, such as the search keywords, has a place to live.
    QVERIFY(model.setHeaderData(0, Qt::Horizontal, QStringList{"lob"}, vorel::HighlightKeywordsRole));
    QCOMPARE(model.headerData(0, Qt::Horizontal, vorel::HighlightKeywordsRole).toStringList(), QStringList{"lob"});
}

void ComboBoxModelTest::translatesTheAllRow()
{
    GermanTranslator translator;
    QCoreApplication::installTranslator(&translator);
    vorel::ComboBoxModel model;
    // Removed before the texts are read: the translation has to be in place when the model is
    // constructed, and the row keeps it afterwards.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(model.index(0, 0).data().toString(), "Alle");
    QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole).toString(), "Alle");
}

void ComboBoxModelTest::joinsTheAddedModels()
{
    QStandardItemModel cameras;
    QStandardItemModel sites;
    vorel::ComboBoxModel model;
    addRows(cameras, {"Lobby", "Gate", "Yard"});
    addRows(sites, {"North"});

    QVERIFY(model.AddComboBoxModel(&cameras));
    QCOMPARE(model.rowCount(), 4);
    // Row 0 is "All", so the first camera is in row 1.
    QCOMPARE(model.MapToSource(model.index(1, 0)), cameras.index(0, 0));
    // A model that is already joined and a null pointer are both refused, and the count stays at
    // two: "All" and the cameras.
    QVERIFY(!model.AddComboBoxModel(&cameras));
    QVERIFY(!model.AddComboBoxModel(nullptr));
    QCOMPARE(model.GetModelCount(), 2);

    QVERIFY(model.AddComboBoxModel(&sites));
    QCOMPARE(rows(model), "All Lobby Gate Yard North");
    QVERIFY(model.RemoveModel(&cameras));
    QCOMPARE(rows(model), "All North");
    QVERIFY(!model.index(0, 0).data(vorel::AllItemRole).isNull());
    QVERIFY(model.index(1, 0).data(vorel::AllItemRole).isNull());
}

void ComboBoxModelTest::letsGoOfTheAllModelWithTheOthers()
{
    vorel::ComboBoxModel model;
    QStandardItemModel cameras;
    addRows(cameras, {"Lobby"});
    model.AddComboBoxModel(&cameras);
    // A QPointer turns null when its object is deleted, which tells letting go from deleting.
    const QPointer<QAbstractItemModel> pAll = model.GetModel(0);

    model.RemoveAllModels();
    QCOMPARE(model.GetModelCount(), 0);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(pAll);

    // The "All" model outlived its removal and is added first again, so that its row leads once
    // more.
    QVERIFY(model.AddComboBoxModel(pAll));
    QVERIFY(model.AddComboBoxModel(&cameras));
    QStandardItemModel *pOwnCameras = new QStandardItemModel;
    addRows(*pOwnCameras, {"Gate"});
    const QPointer<QStandardItemModel> pGuard = pOwnCameras;
    // cameras lives on the stack and must be out before DeleteAllModels, which deletes the joined
    // models. pOwnCameras is on the heap for that reason and is not deleted here.
    model.RemoveModel(&cameras);
    QVERIFY(model.AddComboBoxModel(pOwnCameras));
    QCOMPARE(rows(model), "All Gate");
    model.DeleteAllModels();
    QVERIFY(!pAll);
    QVERIFY(!pGuard);
    QCOMPARE(model.rowCount(), 0);
}

HALVEX_TEST_MAIN(ComboBoxModelTest)
#include "ComboBoxModelTest.moc"
