#include "ItemViews/Views/ListView.h"

#include "Controls/InstallScrollBars.h"

namespace vorel {

ListView::ListView(QWidget * /*parent*/)
{
    detail::installScrollBars(this);
    ensurePolished();
}

void ListView::setModel(QAbstractItemModel *pModel)
{
    QListView::setModel(pModel);
    emit SignalModelChanged();
}

} // namespace vorel
