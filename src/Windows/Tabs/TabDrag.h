#pragma once

#include <QIcon>
#include <QVariant>

class QMimeData;

namespace vorel::detail {

/// What a tab dragged between strips carries, as dynamic properties of the drag's data.
struct DraggedTab
{
    QString strText;
    QVariant data;
    int iIndex = -1;
    QString strToolTip;
    QIcon icon;
};

/// Drag data for a tab; the caller owns it until a QDrag takes it.
QMimeData *makeTabMimeData(const DraggedTab &tab);

/// A drag without a data value is no tab of ours: strips, tabs and their background refuse it.
bool carriesTab(const QMimeData *pMimeData);

DraggedTab readDraggedTab(const QMimeData *pMimeData);

} // namespace vorel::detail
