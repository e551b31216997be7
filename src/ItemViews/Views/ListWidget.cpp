#include <vorel/ItemViews/ListWidget.h>

#include "Controls/InstallScrollBars.h"

namespace vorel {

ListWidget::ListWidget(QWidget *parent)
    : QListWidget(parent)
{
    detail::installScrollBars(this);
    ensurePolished();
}

} // namespace vorel
