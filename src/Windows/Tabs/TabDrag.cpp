/*
 * Packs a tab into drag data and reads it back. The values are dynamic properties of the QMimeData
 * object and not MIME formats, so they do not cross to another process.
 */
#include "Windows/Tabs/TabDrag.h"

#include <QMimeData>

namespace vorel::detail {
namespace {

constexpr char kText[] = "TabItemText";
constexpr char kData[] = "TabItemData";
constexpr char kIndex[] = "TabItemIndex";
constexpr char kToolTip[] = "TabItemTips";

} // namespace

QMimeData *makeTabMimeData(const DraggedTab &tab)
{
    auto *pMimeData = new QMimeData;
    pMimeData->setProperty(kText, tab.strText);
    pMimeData->setProperty(kData, tab.data);
    pMimeData->setProperty(kIndex, tab.iIndex);
    pMimeData->setProperty(kToolTip, tab.strToolTip);
    pMimeData->setImageData(QVariant::fromValue(tab.icon));
    return pMimeData;
}

bool carriesTab(const QMimeData *pMimeData)
{
    // Setting a property to an invalid variant leaves it unset, so a tab whose data is invalid
    // does not count as a tab here.
    return pMimeData && pMimeData->property(kData).isValid();
}

DraggedTab readDraggedTab(const QMimeData *pMimeData)
{
    DraggedTab tab;
    if (!pMimeData)
        return tab;
    tab.strText = pMimeData->property(kText).toString();
    tab.data = pMimeData->property(kData);
    // A missing index reads as 0, not as the default of -1, so ask carriesTab() first.
    tab.iIndex = pMimeData->property(kIndex).toInt();
    tab.strToolTip = pMimeData->property(kToolTip).toString();
    tab.icon = pMimeData->imageData().value<QIcon>();
    return tab;
}

} // namespace vorel::detail
