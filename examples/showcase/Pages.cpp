/*
 * Holds the table of showcase pages, pairing each page's short name and tab title with the
 * function that fills it. A new page needs both a declaration here and an entry in the table, and
 * its place there decides its index, which the main window uses for its tabs as well.
 */
#include "Pages.h"

namespace showcase {

// Each is defined in its own file in pages/.
void fillFoundationPage(Page *pPage);
void fillControlsPage(Page *pPage);
void fillWindowsPage(Page *pPage);
void fillLayoutsPage(Page *pPage);
void fillDialogsPage(Page *pPage);
void fillCalendarPage(Page *pPage);
void fillDevicesPage(Page *pPage);
void fillPagingPage(Page *pPage);
void fillTablesPage(Page *pPage);
void fillCombosPage(Page *pPage);
void fillSchedulePage(Page *pPage);
void fillChartsPage(Page *pPage);
void fillPlaybackPage(Page *pPage);
void fillPicturesPage(Page *pPage);
void fillSplitPage(Page *pPage);

// The table is built on the first call and lives until exit, so references to it and its entries
// stay valid. The fill functions are only stored here; none of them runs until a caller invokes it
// with a page.
const std::vector<PageEntry> &allPages()
{
    static const std::vector<PageEntry> pages = {
        {"foundation", "Foundation", fillFoundationPage},
        {"controls", "Controls", fillControlsPage},
        {"windows", "Windows", fillWindowsPage},
        {"layouts", "Layouts", fillLayoutsPage},
        {"dialogs", "Dialogs", fillDialogsPage},
        {"calendar", "Calendar", fillCalendarPage},
        {"devices", "Devices", fillDevicesPage},
        {"paging", "Paging", fillPagingPage},
        {"tables", "Tables", fillTablesPage},
        {"combos", "Combos", fillCombosPage},
        {"schedule", "Schedule", fillSchedulePage},
        {"charts", "Charts", fillChartsPage},
        {"playback", "Playback", fillPlaybackPage},
        {"pictures", "Pictures", fillPicturesPage},
        {"split", "Split", fillSplitPage},
    };
    return pages;
}

} // namespace showcase
