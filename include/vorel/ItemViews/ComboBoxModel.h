#pragma once

#include <vorel/Export.h>
#include <vorel/ItemViews/Combination_Model.h>

namespace vorel {

/// A joined list for combo boxes: a leading "All" row, then the rows of the models the host adds.
///
/// The "All" row carries the translated text and tool tip "All" and the int 0 under AllItemRole, by which it
/// is recognised; it is selectable but not editable. It lives in a small model of its own, owned by this one and
/// counted as sub-model 0 (GetModel(0)); RemoveAllModels() takes it out of the list as well, and
/// DeleteAllModels() deletes it. The proxy has one column and no root row, so the joined rows are its top level.
class HALVEX_EXPORT ComboBoxModel : public Combination_Model
{
    Q_OBJECT

public:
    explicit ComboBoxModel(QObject *parent = nullptr);
    ~ComboBoxModel() override;

    /// Appends the model's rows behind those already joined. Refused for null and for a model already added.
    bool AddComboBoxModel(QAbstractItemModel *pModel);
};

} // namespace vorel
