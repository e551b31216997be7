#include "Support/TestMain.h"

#include "RandomHands.h"
#include "RandomInput.h"

#include <QPointer>

namespace {

// Set HALVEX_RANDOM_STEPS to run longer and HALVEX_RANDOM_SEED to repeat a failing run.
int stepsPerWidget()
{
    return randominput::positiveFromEnvironment("HALVEX_RANDOM_STEPS", 25);
}

} // namespace

class RandomInputTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<randominput::Surroundings> m_pSurroundings;

private slots:
    void initTestCase()
    {
        qInfo("random input: seed %u, %d steps a widget", randominput::baseSeed(), stepsPerWidget());
        m_pSurroundings = std::make_unique<randominput::Surroundings>();
    }

    void cleanupTestCase() { m_pSurroundings.reset(); }

    void everyExportedWidgetIsDriven()
    {
        QStringList driven;
        for (const randominput::Entry &entry : randominput::registry())
            driven << QString::fromLatin1(entry.szClass);
        QStringList missing;
        for (const randominput::ExportedWidget &exported : randominput::exportedWidgets()) {
            if (!driven.contains(QLatin1String(exported.szClass)))
                missing << QLatin1String(exported.szClass);
        }
        QVERIFY2(missing.isEmpty(), qPrintable("not driven: " + missing.join(", ")));
    }

    void survivesRandomInput_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("filled");
        const std::vector<randominput::Entry> &entries = randominput::registry();
        for (int i = 0; i < int(entries.size()); ++i) {
            QTest::addRow("%s/empty", entries[size_t(i)].szClass) << i << false;
            QTest::addRow("%s/filled", entries[size_t(i)].szClass) << i << true;
        }
    }

    void survivesRandomInput()
    {
        QFETCH(int, index);
        QFETCH(bool, filled);
        const randominput::Entry &entry = randominput::registry().at(size_t(index));

        const randominput::Closer closer;
        auto *pHost = new QWidget;
        pHost->resize(900, 700);
        QPointer<QWidget> pWidget = entry.make(pHost, filled);
        QVERIFY(pWidget);
        pHost->show();
        pWidget->show();

        const quint32 uSeed = randominput::baseSeed() ^ qHash(QByteArray(QTest::currentDataTag()));
        randominput::Hands(pWidget, uSeed).play(stepsPerWidget());

        // The widget goes with whatever popup it left open.
        delete pHost;
        QCoreApplication::processEvents();
        QVERIFY(!pWidget);
    }
};

HALVEX_TEST_MAIN(RandomInputTest)
#include "RandomInputTest.moc"
