/*
 * Checks a single layout configuration, the manager that owns configurations, and the split type's
 * registration with Qt's meta-type system. CountedConfig objects bump a shared counter when
 * destroyed, and order() reads the manager's sequence back as text, so a step can compare what is
 * held with what has been deleted. The last test sends a type through a real signal, both to a spy
 * and over a queued connection.
 */
#include "Support/TestMain.h"

#include <vorel/SplitLayout/LayoutElementConfig.h>
#include <vorel/SplitLayout/LayoutElementMgr.h>

#include <QSignalSpy>

using vorel::LayoutElementConfig;
using vorel::LayoutElementMgr;
using vorel::SplitTypeData;
using vorel::struLayoutElementData;
using SplitType = vorel::struSplitTypeData::SplitType;

namespace {

/// Counts its own destruction, so that a test sees what the manager deleted, and when.
class CountedConfig : public LayoutElementConfig
{
public:
    CountedConfig(int iType, int *pDeleted)
        : m_pDeleted(pDeleted)
    {
        SetLayoutSplitType(SplitType(iType));
    }
    ~CountedConfig() override { ++*m_pDeleted; }

private:
    // The counter must outlive the object, so tests declare it before the manager that deletes the
    // configurations.
    int *m_pDeleted;
};

/// The manager's types in its order: "2 1 4".
QString order(LayoutElementMgr &manager)
{
    // Starts with a null entry on purpose: if the manager appended to the list rather than
    // refilling it, the loop below would dereference that null.
    QVector<LayoutElementConfig *> configs{nullptr};
    manager.GetLayoutElementConfigs(configs);
    QStringList types;
    for (LayoutElementConfig *pConfig : configs)
        types << QString::number(pConfig->GetLayoutSplitType());
    return types.join(' ');
}

/// Sends split types the way a host's queued connection receives them.
class TypeSender : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void SignalType(SplitTypeData::SplitType SplitType);
};

} // namespace

class LayoutElementConfigTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elementsOfAConfiguration();
    void managerOwnsOneConfigurationPerType();
    void managerFilesAnObjectOnce();
    void splitTypesTravelThroughSignals();
};

void LayoutElementConfigTest::elementsOfAConfiguration()
{
    LayoutElementConfig config;
    QCOMPARE(config.GetLayoutSplitType(), SplitType(0));
    QCOMPARE(config.GetLayoutVirtualWndCount(), 0);
    QCOMPARE(struLayoutElementData().row, -1);

    // A 3 x 3 layout of one 2 x 2 window, one spacer and four single windows covers nine cells.
    config.AddElementItem({"QWidget", 0, 0, 0, 2, 2});
    config.AddElementItem({"QSpacerItem", 1, 0, 2, 1, 1});
    for (int i = 0; i < 4; ++i)
        config.AddElementItem({"QWidget", i + 2, 1 + i / 3, (2 + i) % 3, 1, 1});
    // Sums the spans: 2 x 2 for the window, 1 for the spacer and 4 for the single windows.
    QCOMPARE(config.GetLayoutVirtualWndCount(), 9);

    const LayoutElementConfig before = config;
    config.GetElementItem(0)->rowSpan = 3;
    QCOMPARE(config.GetElementItems()->at(0).rowSpan, 3);
    QCOMPARE(before.Size(), 6);
    // The copy keeps its own elements: had it shared them, the rowSpan of 3 would give 3 x 2 + 5 =
    // 11.
    QCOMPARE(LayoutElementConfig(before).GetLayoutVirtualWndCount(), 9);

    QVERIFY(!config.GetElementItem(6));
    // Six items have indexes 0 to 5; this is what -1 becomes as an unsigned index.
    QVERIFY(!config.GetElementItem(0xFFFFFFFFu));
    config.RemoveElementItem(0xFFFFFFFFu);
    config.RemoveElementItem(6);
    QCOMPARE(config.Size(), 6);
    config.RemoveElementItem(1);
    QCOMPARE(config.GetElementItem(1)->id, 2);

    // Spans straight from a file must not overflow the count.
    config.AddElementItem({"QWidget", 9, 0, 0, 2000000000, 2000000000});
    // 2000000000 squared is 4 x 10^18, far past int, so the count has to stop at its largest
    // value.
    QCOMPARE(config.GetLayoutVirtualWndCount(), INT_MAX);
}

void LayoutElementConfigTest::managerOwnsOneConfigurationPerType()
{
    int iDeleted = 0;
    LayoutElementMgr manager;
    for (int type : {2, 1, 4})
        manager.AddLayoutElementConfig(new CountedConfig(type, &iDeleted));
    QCOMPARE(order(manager), QString("2 1 4"));

    manager.AddLayoutElementConfig(new CountedConfig(2, &iDeleted));
    // A second configuration for type 2 deletes the first one and goes to the end.
    QCOMPARE(order(manager), QString("1 4 2"));
    QCOMPARE(manager.Size(), 3);
    QCOMPARE(iDeleted, 1);

    manager.DelLayoutElementConfig(SplitType(7));
    manager.DelLayoutElementConfig(SplitType(1));
    QCOMPARE(order(manager), QString("4 2"));
    QCOMPARE(iDeleted, 2);
    manager.Clear();
    manager.Clear();
    QCOMPARE(order(manager), QString());
    QCOMPARE(iDeleted, 4);
}

// Hosts pass back what the manager handed out; each object must be deleted once, and null not at all.
void LayoutElementConfigTest::managerFilesAnObjectOnce()
{
    int iDeleted = 0;
    {
        // The inner scope ends the manager's life before the final count, which then shows both
        // objects deleted once.
        LayoutElementMgr manager;
        auto *pConfig = new CountedConfig(3, &iDeleted);
        manager.AddLayoutElementConfig(pConfig);
        manager.AddLayoutElementConfig(new CountedConfig(5, &iDeleted));
        manager.AddLayoutElementConfig(pConfig);
        QCOMPARE(order(manager), QString("5 3"));
        manager.AddLayoutElementConfig(nullptr);

        // The type changes while the manager holds the object, so it has to be recognised by its
        // pointer; a lookup of type 400 alone would file it twice and delete it twice.
        pConfig->SetLayoutSplitType(SplitType(400));
        manager.AddLayoutElementConfig(pConfig);
        QCOMPARE(order(manager), QString("5 400"));
        QVERIFY(!manager.GetLayoutElementConfig(SplitType(3)));
        QCOMPARE(iDeleted, 0);
    }
    QCOMPARE(iDeleted, 2);
}

void LayoutElementConfigTest::splitTypesTravelThroughSignals()
{
    for (const char *szName : {"SplitTypeData::SplitType", "vorel::struSplitTypeData::SplitType"})
        QVERIFY2(QMetaType::type(szName) != QMetaType::UnknownType, szName);

    TypeSender sender;
    // SIGNAL() matches the parameter by its written name, so the spelling here must be the one in
    // TypeSender.
    QSignalSpy spy(&sender, SIGNAL(SignalType(SplitTypeData::SplitType)));
    QVERIFY(spy.isValid());
    SplitType received = SplitType(0);
    QObject::connect(
        &sender, &TypeSender::SignalType, this, [&](SplitType type) { received = type; }, Qt::QueuedConnection);
    emit sender.SignalType(SplitType(203));
    // A queued slot runs only once events are processed, so the value is waited for, whereas the
    // spy already has it.
    QTRY_COMPARE(received, SplitType(203));
    QCOMPARE(spy.at(0).at(0).value<SplitType>(), SplitType(203));
}

HALVEX_TEST_MAIN(LayoutElementConfigTest)
#include "LayoutElementConfigTest.moc"
