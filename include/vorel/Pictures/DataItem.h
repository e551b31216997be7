#pragma once

#include <vorel/Common/MultiPairData.h>
#include <vorel/Export.h>

namespace vorel {

/// The host's key/value payload of one picture. The picture lists create one, empty, per picture they add while
/// they have a model; nobody in the library deletes it (see PicDataModel).
class HALVEX_EXPORT DataItem : public MultiPairData
{
public:
    DataItem();
    ~DataItem() override;
};

} // namespace vorel
