/*
 * Keeps a map from picture ids to DataItem pointers; PicLabelList updates it as pictures come and
 * go.
 */
#include <vorel/Pictures/DataItem.h>
#include <vorel/Pictures/PicDataModel.h>

namespace vorel {

DataItem::DataItem() = default;
DataItem::~DataItem() = default;

PicDataModel::PicDataModel() = default;
PicDataModel::PicDataModel(const PicDataModel &other) = default;
PicDataModel &PicDataModel::operator=(const PicDataModel &other) = default;
PicDataModel::~PicDataModel() = default;

void PicDataModel::AddItem(unsigned int uLsh, DataItem *pItem)
{
    m_mapItems.insert(uLsh, pItem);
}

// Works like adding: an entry under this id is replaced, and an unknown id is added.
void PicDataModel::ModifyItem(unsigned int uLsh, DataItem *pItem)
{
    AddItem(uLsh, pItem);
}

DataItem *PicDataModel::GetItem(unsigned int uLsh) const
{
    // An unknown id gives a null pointer.
    return m_mapItems.value(uLsh, nullptr);
}

void PicDataModel::DelItem(unsigned int uLsh)
{
    m_mapItems.remove(uLsh);
}

int PicDataModel::GetItemNum() const
{
    return m_mapItems.size();
}

void PicDataModel::ClearAll()
{
    m_mapItems.clear();
}

} // namespace vorel
