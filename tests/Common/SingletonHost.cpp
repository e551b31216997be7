// A host program that uses the temporary store and the singletons, then exits as a program does: the application
// object goes first, the library's instances at exit.

#include <vorel/Common/TemporaryDataManager.h>
#include <vorel/Common/WaitWatcher.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    vorel::UiSingleton<vorel::WaitWatcher>::Instance();
    vorel::TemporaryDataManager &store = vorel::UiSingleton<vorel::TemporaryDataManager>::Instance();

    const QString strStale = store.GetValue("stale", "gone").toString();
    store.SetValue("camera/name", "Gate 1");
    std::printf("%s %s\n", qPrintable(strStale), qPrintable(store.GetValue("camera/name").toString()));
    return 0;
}
