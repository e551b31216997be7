/*
 * Builds argument lists for xdotool and runs them, several steps in one process.
 */
#include "Support/Pointer.h"

#include "Support/System.h"

#include <QTest>

namespace support {

void xdotool(const QStringList &steps)
{
    // A failure returns from this function only; the caller goes on.
    QCOMPARE(runTool("xdotool", steps).iExitCode, 0);
}

QStringList moveTo(QPoint global)
{
    return {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())};
}

void clickAt(QPoint global)
{
    xdotool(moveTo(global) << "click"
                           << "1");
}

} // namespace support
