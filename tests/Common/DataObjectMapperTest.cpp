#include "Support/TestMain.h"

#include <vorel/Common/DataObjectMapper.h>

#include <QLabel>

class DataObjectMapperTest : public QObject
{
    Q_OBJECT

private slots:
    void setsTheValueOnEveryObjectOfTheKey();
    void handsTheValueToLateComers();
    void forgetsDestroyedObjects();
    void removesObjectsAndKeys();
};

void DataObjectMapperTest::setsTheValueOnEveryObjectOfTheKey()
{
    QLabel first;
    QLabel second;
    QLabel other;
    vorel::DataObjectMapper mapper;
    mapper.AddMapping(1, "text", &first);
    mapper.AddMapping(1, "toolTip", &second); // a known key keeps its first property name
    mapper.AddMapping(2, "text", &other);

    QVERIFY(mapper.SetMappedValue(1, "Camera 12"));
    QCOMPARE(first.text(), "Camera 12");
    QCOMPARE(second.text(), "Camera 12");
    QCOMPARE(second.toolTip(), "");
    QCOMPARE(other.text(), "");
    QCOMPARE(mapper.GetMappedValue(1), QVariant("Camera 12"));

    QVERIFY(!mapper.SetMappedValue(3, "nobody"));
    QCOMPARE(mapper.GetMappedValue(3), QVariant());
}

void DataObjectMapperTest::handsTheValueToLateComers()
{
    vorel::DataObjectMapper mapper;
    mapper.AddMapping(7, "text", nullptr);
    mapper.SetMappedValue(7, "Site North");

    QLabel late;
    mapper.AddMapping(7, "text", &late);
    QCOMPARE(late.text(), "Site North");

    mapper.ClearAllMappingObjects();
    QLabel later;
    mapper.AddMapping(7, "ignored", &later);
    QCOMPARE(later.text(), "Site North");

    // A copy carries the bindings.
    const vorel::DataObjectMapper copy = mapper;
    QCOMPARE(copy.GetMappedValue(7), QVariant("Site North"));
}

void DataObjectMapperTest::forgetsDestroyedObjects()
{
    vorel::DataObjectMapper mapper;
    auto pLabel = std::make_unique<QLabel>();
    mapper.AddMapping(1, "text", pLabel.get());
    pLabel.reset();

    QVERIFY(mapper.SetMappedValue(1, "after"));
    QLabel fresh;
    mapper.AddMapping(1, "text", &fresh);
    QCOMPARE(fresh.text(), "after");
}

void DataObjectMapperTest::removesObjectsAndKeys()
{
    QLabel lobby;
    QLabel gate;
    vorel::DataObjectMapper mapper;
    mapper.AddMapping(1, "text", &lobby);
    mapper.AddMapping(1, "text", &gate);
    mapper.AddMapping(2, "text", &gate);

    mapper.RemoveMapping(1, &lobby);
    mapper.RemoveMapping(9, &lobby);
    mapper.RemoveMapping(1, nullptr);
    mapper.SetMappedValue(1, "one");
    QCOMPARE(lobby.text(), "");
    QCOMPARE(gate.text(), "one");

    mapper.RemoveMapping(&gate);
    mapper.SetMappedValue(1, "again");
    mapper.SetMappedValue(2, "two");
    QCOMPARE(gate.text(), "one");

    mapper.RemoveMapping(2);
    QVERIFY(!mapper.SetMappedValue(2, "gone"));
    QCOMPARE(mapper.GetMappedValue(1), QVariant("again"));
    mapper.ClearAllMapping();
    QVERIFY(!mapper.SetMappedValue(1, "gone"));
}

HALVEX_TEST_MAIN(DataObjectMapperTest)
#include "DataObjectMapperTest.moc"
