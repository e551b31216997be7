#include <vorel/Common/SplitTypeData.h>

namespace vorel {
namespace {

bool inRange(int iValue, int iFirst, int iLast)
{
    return iValue >= iFirst && iValue <= iLast;
}

int registerSplitTypeNames()
{
    using SplitType = struSplitTypeData::SplitType;
    for (const char *szName :
         {"vorel::SplitTypeData::SplitType", "struSplitTypeData::SplitType", "SplitTypeData::SplitType"})
        qRegisterMetaType<SplitType>(szName);
    return qRegisterMetaType<SplitType>();
}

[[maybe_unused]] const int g_iSplitTypeId = registerSplitTypeNames();

} // namespace

bool IsCustomSplitType(struSplitTypeData::SplitType type)
{
    return IsConfigurableCustomSplitType(type)
           || inRange(type, struSplitTypeData::FirstOtherCustom, struSplitTypeData::LastOtherCustom)
           || type == struSplitTypeData::AdHocLayout;
}

bool IsConfigurableCustomSplitType(struSplitTypeData::SplitType type)
{
    return inRange(type, struSplitTypeData::FirstConfigurableCustom, struSplitTypeData::LastConfigurableCustom);
}

} // namespace vorel
