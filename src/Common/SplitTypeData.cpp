#include <vorel/Common/SplitTypeData.h>

namespace vorel {
namespace {

bool inRange(int iValue, int iFirst, int iLast)
{
    return iValue >= iFirst && iValue <= iLast;
}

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
