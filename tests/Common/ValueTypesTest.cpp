#include "Support/TestMain.h"

#include <vorel/Common/BrantelEvent.h>
#include <vorel/Common/Event.h>
#include <vorel/Common/MultiPairData.h>
#include <vorel/Common/Point.h>

#include <QCoreApplication>

namespace {

/// Writes down the custom events that reach an object, by class.
class EventCatcher : public QObject
{
public:
    QStringList caught;

protected:
    bool event(QEvent *pEvent) override
    {
        if (pEvent->type() != QEvent::User)
            return QObject::event(pEvent);
        if (const auto *pState = dynamic_cast<const vorel::BrantelEvent *>(pEvent))
            caught << QString("state %1").arg(pState->GetStateType());
        else if (dynamic_cast<const vorel::Event *>(pEvent))
            caught << "plain";
        else
            caught << "foreign";
        return true;
    }
};

} // namespace

class ValueTypesTest : public QObject
{
    Q_OBJECT

private slots:
    void eventsShareATypeAndDifferByClass();
    void copiedEventsKeepTheirState();
    void keepsOnePairPerKey();
    void invalidValueReadsAsMissing();
    void keysCompareAsVariants();
    void listIsKnownToQtByName();
    void pointKnowsItsSigns_data();
    void pointKnowsItsSigns();
};

void ValueTypesTest::eventsShareATypeAndDifferByClass()
{
    EventCatcher catcher;
    QCoreApplication::postEvent(&catcher, new vorel::BrantelEvent(vorel::BrantelEvent::Checked));
    QCoreApplication::postEvent(&catcher, new vorel::Event);
    QCoreApplication::postEvent(&catcher, new vorel::BrantelEvent(vorel::BrantelEvent::Unchecked));
    QCoreApplication::postEvent(&catcher, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&catcher);
    QCOMPARE(catcher.caught, QStringList({"state 1", "plain", "state 0", "foreign"}));
}

void ValueTypesTest::copiedEventsKeepTheirState()
{
    const vorel::BrantelEvent checked(vorel::BrantelEvent::Checked);
    vorel::BrantelEvent copy(checked);
    QCOMPARE(copy.GetStateType(), vorel::BrantelEvent::Checked);
    copy = vorel::BrantelEvent(vorel::BrantelEvent::Unchecked);
    QCOMPARE(copy.GetStateType(), vorel::BrantelEvent::Unchecked);
    QCOMPARE(int(copy.type()), 1000);
    QCOMPARE(int(vorel::Event(vorel::Event()).type()), 1000);
}

void ValueTypesTest::keepsOnePairPerKey()
{
    vorel::MultiPairData data;
    data.InsertPairData("site", "North gate");
    data.InsertPairData("camera", 4);
    data.InsertPairData("site", "South gate");
    QCOMPARE(data.GetPairData("site"), QVariant("South gate"));

    // A copy shares the pairs until one side changes.
    const vorel::MultiPairData copy = data;
    data.RemovePairData("site");
    data.RemovePairData("never stored");
    QCOMPARE(data.GetPairData("site"), QVariant());
    QCOMPARE(data.GetPairData("camera"), QVariant(4));
    QCOMPARE(copy.GetPairData("site"), QVariant("South gate"));
}

void ValueTypesTest::invalidValueReadsAsMissing()
{
    vorel::MultiPairData data;
    data.InsertPairData("recording", QVariant());
    QCOMPARE(data.GetPairData("recording"), QVariant());
    data.InsertPairData("recording", true);
    QCOMPARE(data.GetPairData("recording"), QVariant(true));
    data.InsertPairData("recording", QVariant());
    QCOMPARE(data.GetPairData("recording"), QVariant());
    data.InsertPairData("recording", false);
    QCOMPARE(data.GetPairData("recording"), QVariant(false));
}

void ValueTypesTest::keysCompareAsVariants()
{
    vorel::MultiPairData data;
    data.InsertPairData(1, "first");
    QCOMPARE(data.GetPairData("1"), QVariant("first"));
    data.InsertPairData("1", "replaced");
    QCOMPARE(data.GetPairData(1), QVariant("replaced"));

    QVERIFY(vorel::PairData(1, "a") == vorel::PairData("1", "a"));
    QVERIFY(!(vorel::PairData(1, "a") == vorel::PairData(1, "b")));
}

void ValueTypesTest::listIsKnownToQtByName()
{
    const int iType = QMetaType::type("QList<vorel::MultiPairData>");
    QVERIFY(iType != QMetaType::UnknownType);

    vorel::MultiPairData item;
    item.InsertPairData("name", "Lobby");
    const QVariant variant(iType, nullptr);
    QVERIFY(variant.isValid());
    const auto items = QVariant::fromValue(QList<vorel::MultiPairData>{item}).value<QList<vorel::MultiPairData>>();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().GetPairData("name"), QVariant("Lobby"));
}

void ValueTypesTest::pointKnowsItsSigns_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("minus");

    QTest::newRow("origin") << QPoint(0, 0) << false << false;
    QTest::newRow("on an axis") << QPoint(0, 5) << false << false;
    QTest::newRow("both above") << QPoint(1, 1) << true << false;
    QTest::newRow("both below") << QPoint(-1, -1) << false << true;
    QTest::newRow("mixed") << QPoint(-1, 1) << false << false;
}

void ValueTypesTest::pointKnowsItsSigns()
{
    QFETCH(QPoint, point);

    vorel::Point ours;
    ours = point;
    QCOMPARE(ours.x, point.x());
    QCOMPARE(ours.y, point.y());
    QTEST(ours.IsPlusPoint(), "plus");
    QTEST(ours.IsMinusPoint(), "minus");
    QTEST(vorel::Point(point.x(), point.y()).IsPlusPoint(), "plus");
}

HALVEX_TEST_MAIN(ValueTypesTest)
#include "ValueTypesTest.moc"
