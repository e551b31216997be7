#include "Pages.h"

namespace showcase {

// Each is defined in its own file in pages/.
void fillFoundationPage(Page *pPage);

const std::vector<PageEntry> &allPages()
{
    static const std::vector<PageEntry> pages = {
        {"foundation", "Foundation", fillFoundationPage},
    };
    return pages;
}

} // namespace showcase
