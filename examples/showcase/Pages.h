#pragma once

#include <QString>

#include <vector>

namespace showcase {

class Page;

struct PageEntry
{
    QString strName; ///< For --page and the screenshots' file names.
    QString strTitle;
    void (*fill)(Page *pPage);
};

const std::vector<PageEntry> &allPages();

} // namespace showcase
