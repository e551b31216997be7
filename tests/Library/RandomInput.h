#pragma once

#include <functional>
#include <vector>

class QWidget;
struct QMetaObject;

/// The widgets that the random-input test drives, registered by the files of each area.
namespace randominput {

/// Builds the widget under test as a child of the parent, empty or filled with believable data. A factory may
/// return a widget of its own making that holds the class under test (a dialog's parent, a model's view).
using Factory = std::function<QWidget *(QWidget *pParent, bool bFilled)>;

struct Entry
{
    const char *szClass; // the exported class, as the public headers name it
    Factory make;
};

std::vector<Entry> &registry();

struct ExportedWidget
{
    const char *szClass; // as the public headers name it
    const QMetaObject *pMetaObject;
};

/// Every exported widget class that a host can make, taken from the public headers when the tests were configured.
const std::vector<ExportedWidget> &exportedWidgets();

/// Registers a table of factories at start-up: `const randominput::Registration reg({{"PushButton", ...}});`
struct Registration
{
    explicit Registration(std::vector<Entry> entries);
};

} // namespace randominput
