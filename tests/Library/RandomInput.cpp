/*
 * Holds a list of widget factories that Registration objects fill as they are constructed, and a
 * separate list of the concrete QWidget classes among the exported ones, built once on first
 * request.
 */
#include "RandomInput.h"

#include "PublicHeaders.inc"

#include <type_traits>

namespace randominput {
namespace {

template <typename T>
void collectWidget(std::vector<ExportedWidget> &widgets, const char *szClass)
{
    if constexpr (std::is_base_of_v<QWidget, T> && !std::is_abstract_v<T>)
        widgets.push_back({szClass, &T::staticMetaObject});
}

} // namespace

std::vector<Entry> &registry()
{
    // Registrations are static objects in other files, whose construction order is not fixed, so
    // the list is created by the first call, whichever file makes it.
    static std::vector<Entry> entries;
    return entries;
}

Registration::Registration(std::vector<Entry> entries)
{
    for (Entry &entry : entries)
        registry().push_back(std::move(entry));
}

} // namespace randominput

namespace randominput {

const std::vector<ExportedWidget> &exportedWidgets()
{
    static const std::vector<ExportedWidget> widgets = [] {
        std::vector<ExportedWidget> found;
        using namespace vorel;
#define HALVEX_NAMESPACE(Name) using namespace Name;
#define HALVEX_CLASS(Name) collectWidget<Name>(found, #Name);
#include "ExportedClasses.inc"
#undef HALVEX_CLASS
#undef HALVEX_NAMESPACE
        return found;
    }();
    return widgets;
}

} // namespace randominput
