/*
 * Checks that the singletons live inside the shared library and that the temporary store keeps its
 * values for one run only. Lookups and removals are tried in this process. Emptying happens at
 * creation and at exit, so it is watched from outside, by running a host program on a prepared
 * settings file.
 */
#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Common/TemporaryDataManager.h>
#include <vorel/Common/WaitWatcher.h>

#include <QSettings>
#include <QTemporaryDir>

#include <dlfcn.h>

namespace {

vorel::TemporaryDataManager &store()
{
    return vorel::UiSingleton<vorel::TemporaryDataManager>::Instance();
}

/// The file name of the loaded object that holds the address.
QString objectHolding(const void *pAddress)
{
    Dl_info info = {};
    // dladdr gives 0 for an address outside every loaded object, such as one on the heap; the name
    // is then empty and the checks fail.
    return dladdr(pAddress, &info) ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName() : QString();
}

} // namespace

class SingletonTest : public QObject
{
    Q_OBJECT

private slots:
    void livesInTheLibrary();
    void keepsValuesForTheRun();
    void emptiesTheStoreAtStartAndAtExit();
};

void SingletonTest::livesInTheLibrary()
{
    QCOMPARE(&store(), &store());
    // Had this program instantiated the template itself, the instances would live in it, apart from the library's.
    QVERIFY(objectHolding(&store()).startsWith("libhalvex.so"));
    QVERIFY(objectHolding(&vorel::UiSingleton<vorel::WaitWatcher>::Instance()).startsWith("libhalvex.so"));
}

void SingletonTest::keepsValuesForTheRun()
{
    store().SetValue("site/north/camera", 7);
    store().SetValue("site/south/camera", 8);
    store().SetValue("layout", "2x2");
    // A second call is no second creation, which would have emptied the store.
    QCOMPARE(store().GetValue("layout"), QVariant("2x2"));

    // Removing a group takes the keys below it along and leaves its sibling "site/south" alone.
    // Removing an unknown key changes nothing.
    store().RemoveKey("site/north");
    store().RemoveKey("no such key");
    QCOMPARE(store().GetValue("site/north/camera", -1), QVariant(-1));
    QCOMPARE(store().GetValue("site/south/camera").toInt(), 8);
    QCOMPARE(store().GetValue("never set", "default"), QVariant("default"));
    QCOMPARE(store().GetValue("layout", "default"), QVariant("2x2"));
}

void SingletonTest::emptiesTheStoreAtStartAndAtExit()
{
    const QTemporaryDir config;
    const QString strFile = config.filePath("_Kelvra_TemporaryData_.conf");
    support::writeFile(strFile, "[General]\nstale=1\n");

    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    // The child process inherits this, so its settings land in the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const support::ToolResult result = support::runTool(HOST_PROGRAM, {});
    // Put back before the checks, since a failing QCOMPARE returns at once.
    qputenv("XDG_CONFIG_HOME", configBefore);

    QCOMPARE(result.iExitCode, 0);
    // "gone" is the fallback value, so the stale key was dropped before the first read.
    QCOMPARE(result.output, "gone Gate 1\n");
    QVERIFY(QFile::exists(strFile));
    QCOMPARE(QSettings(strFile, QSettings::IniFormat).allKeys(), QStringList());
}

HALVEX_TEST_MAIN(SingletonTest)
#include "SingletonTest.moc"
