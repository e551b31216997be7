#pragma once

class QAbstractScrollArea;

namespace vorel::detail {

/// Gives a scrolling widget a new vorel::VerScrollBar and vorel::HorScrollBar in place of its own, so that the
/// host's style sheets reach them. The widget owns them; the bars it had are deleted.
void installScrollBars(QAbstractScrollArea *pArea);

} // namespace vorel::detail
