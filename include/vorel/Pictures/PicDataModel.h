#pragma once

#include <vorel/Export.h>

#include <QMap>

namespace vorel {

class DataItem;

/// Maps picture ids to the host's payloads.
///
/// The model never deletes a DataItem: removing an id, clearing and destroying the model leave the items alive.
/// The items belong to the host, which deletes them when it is done with every model that holds them; copies of
/// a model and the models filled by PicLabelList::GetSelectedPics() share the same pointers, so deleting through
/// more than one of them frees an item twice.
class HALVEX_EXPORT PicDataModel
{
public:
    PicDataModel();
    PicDataModel(const PicDataModel &other);
    PicDataModel &operator=(const PicDataModel &other);
    virtual ~PicDataModel();

    /// Inserts the item of the id or replaces it.
    void AddItem(unsigned int uLsh, DataItem *pItem);
    void ModifyItem(unsigned int uLsh, DataItem *pItem);
    /// The item of the id, or null.
    DataItem *GetItem(unsigned int uLsh) const;
    void DelItem(unsigned int uLsh);
    int GetItemNum() const;
    void ClearAll();

private:
    QMap<unsigned int, DataItem *> m_mapItems;
};

} // namespace vorel
