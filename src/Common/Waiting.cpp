#include <vorel/Common/Waiting.h>

#include "Common/Platform/Platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace vorel {
namespace {

constexpr int kRestMilliseconds = 10;

} // namespace

void qWait(int iMilliseconds)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, iMilliseconds);
        detail::sleepMilliseconds(kRestMilliseconds);
    } while (timer.elapsed() < iMilliseconds);
}

void qSleep(int iMilliseconds)
{
    detail::sleepMilliseconds(iMilliseconds);
}

void CheckGUIThread(QObject *) {}

} // namespace vorel
