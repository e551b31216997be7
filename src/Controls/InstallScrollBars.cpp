/*
 * Swaps both scroll bars of a scroll area for the library's own, created with the area as their
 * parent.
 */
#include "Controls/InstallScrollBars.h"

#include <vorel/Controls/HorScrollBar.h>
#include <vorel/Controls/VerScrollBar.h>

#include <QAbstractScrollArea>

namespace vorel::detail {

void installScrollBars(QAbstractScrollArea *pArea)
{
    pArea->setVerticalScrollBar(new VerScrollBar(pArea));
    pArea->setHorizontalScrollBar(new HorScrollBar(pArea));
}

} // namespace vorel::detail
