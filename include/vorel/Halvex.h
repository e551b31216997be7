#pragma once

/// \file
/// Every public header of Halvex. Including only the classes you use compiles faster.

// Common
#include <vorel/Common/Widget.h>

// Controls

// Layout

// Windows

// Dialogs

// Calendar

// ItemViews

// Charts

// Schedule

// SplitLayout

// Pictures
