#pragma once

#include <vorel/Export.h>

#include <QMetaType>

namespace vorel {

/// The numbers by which video-window split layouts are known, as stored in the "Type" entries of layout files.
///
/// Only some values are named; the others are plain numbers in these ranges: 1 to 5, 7, 8 and 15 to 18 are the
/// standard layouts, 100 to 108 the wide-screen ones. The type is an int underneath, so any number may be
/// passed where a split type is asked for.
struct HALVEX_EXPORT struSplitTypeData
{
    enum SplitType : int {
        NoSplitType = 0,
        FirstConfigurableCustom = 201, ///< Drawn in the custom-layout editor; at most five exist at a time.
        LastConfigurableCustom = 205,
        FirstOtherCustom = 300, ///< Custom layouts that no editor makes.
        LastOtherCustom = 303,
        AdHocLayout = 400, ///< A layout that the host hands over for one showing.
    };
};

/// The name under which signals spell the split type: `SplitTypeData::SplitType`.
using SplitTypeData = struSplitTypeData;

/// True for every custom type: the configurable ones, the other custom ones and the ad hoc layout.
HALVEX_EXPORT bool IsCustomSplitType(struSplitTypeData::SplitType type);
/// True for the five types that the custom-layout editor draws (201 to 205).
HALVEX_EXPORT bool IsConfigurableCustomSplitType(struSplitTypeData::SplitType type);

} // namespace vorel

// The library registers the type under both its names, with and without the namespace, when it is loaded, so
// that queued connections and QSignalSpy take signals that spell it either way.
Q_DECLARE_METATYPE(vorel::struSplitTypeData::SplitType)
