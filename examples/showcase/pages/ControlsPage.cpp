#include "Page.h"

#include <QGridLayout>
#include <QTabWidget>

#include <vector>

namespace showcase {

// Each section fills its own tab with cards. Dialogs and popups that it opens are scenes of the whole page.
using SectionFiller = void (*)(Page *pSection, Page *pPage);

struct Section
{
    const char *szName;
    const char *szTitle;
    SectionFiller fill;
};

// Each is defined in its own file in pages/controls/.
void fillButtonSection(Page *pSection, Page *pPage);
void fillLineEditSection(Page *pSection, Page *pPage);
void fillFieldSection(Page *pSection, Page *pPage);
void fillTextSection(Page *pSection, Page *pPage);
void fillMediaSection(Page *pSection, Page *pPage);

void fillControlsPage(Page *pPage)
{
    const std::vector<Section> sections = {
        {"buttons", "Buttons", fillButtonSection}, {"line-edits", "Line edits", fillLineEditSection},
        {"fields", "Fields", fillFieldSection},    {"text", "Text", fillTextSection},
        {"media", "Media", fillMediaSection},
    };

    auto *pTabs = new QTabWidget;
    pTabs->setObjectName("sectionTabs");
    pPage->grid()->addWidget(pTabs, 0, 0);
    for (const Section &section : sections) {
        auto *pSection = new Page;
        pTabs->addTab(pSection, section.szTitle);
        section.fill(pSection, pPage);
        if (pTabs->count() > 1)
            pPage->addScene(section.szName, [=] { pTabs->setCurrentWidget(pSection); });
    }
}

} // namespace showcase
