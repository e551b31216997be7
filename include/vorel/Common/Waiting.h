#pragma once

#include <vorel/Export.h>

class QObject;

/// \file
/// Waiting without freezing the window. QTest has functions of the same names: call these qualified,
/// `vorel::qWait(100)`.

namespace vorel {

/// Keeps handling events for at least `iMilliseconds`, resting 10 ms between rounds. Even qWait(0) handles
/// events once and rests once.
///
/// The event loop runs meanwhile: anything may happen, the deletion of the caller's widgets included.
HALVEX_EXPORT void qWait(int iMilliseconds);

/// Blocks the thread for `iMilliseconds` without handling events. A negative time counts as 0.
HALVEX_EXPORT void qSleep(int iMilliseconds);

/// Checks nothing; kept for callers that mark their GUI-thread entry points with it.
HALVEX_EXPORT void CheckGUIThread(QObject *pObject);

} // namespace vorel
