/*
 * Shows titled groups of pictures spread over numbered pages. Group data sits in containers tied
 * together by a group id, and adding, changing, folding or removing a group ends in PagingByGroup,
 * which has the groups cut into blocks and tells m_pPageInfo the page count. A request from
 * m_pPageInfo leads to ShowGroupPage, which retires the old widgets and builds title bars and
 * lists for the blocks of that page. Widgets exist for the shown page alone, so selection queries
 * don't see the pictures of other pages.
 */
#include <vorel/Pictures/PictureGroup.h>

#include <vorel/ItemViews/PageInfo.h>
#include <vorel/Pictures/PicBaseLabel.h>
#include <vorel/Pictures/PicLabelList.h>

#include "Pictures/GroupPaging.h"
#include "Pictures/TitleBar.h"

#include <QApplication>
#include <QDebug>
#include <QResizeEvent>

#include <algorithm>

namespace vorel {

namespace {

void logUnknownGroup()
{
    qDebug() << "The group is not existed.";
}

// Logs and returns false, so that a caller can turn down an unknown id in one statement.
bool refuseGroup(uint uGroupLsh)
{
    qDebug() << "GroupLsh " << uGroupLsh << "is not existed.";
    return false;
}

/// A widget may be the sender of the signal being handled, so it goes through the event loop.
void retire(QWidget *pWidget)
{
    // Cut off first, so that the widget can't send signals between now and its deletion.
    pWidget->disconnect();
    pWidget->hide();
    pWidget->deleteLater();
}

QList<PicBaseLabel *> tilesOf(PicLabelList *pList)
{
    QList<PicBaseLabel *> tiles;
    pList->GetPicLabels(&tiles);
    return tiles;
}

} // namespace

PictureGroup::PictureGroup(QWidget *parent)
    : QFrame(parent)
{
    m_pGroupBox = new QFrame(this);
    m_pGroupBox->setObjectName(QStringLiteral("m_pGroupBox"));
    m_pGroupBox->show();
    m_pPageInfo = new PageInfo(this);
    m_pPageInfo->show();
    // This connection is what puts pictures on screen: PagingByGroup itself only computes blocks
    // and informs the page bar.
    connect(m_pPageInfo, &PageInfo::SignalShowPage, this, &PictureGroup::OnShowPage);
}

PictureGroup::~PictureGroup() = default;

// Each cell is 2 pixels larger than the picture both ways, so 120 by 90 becomes 122 by 92. The
// values are just stored; the next paging uses them.
void PictureGroup::Init(uint uTitleHeight, uint uPicWidth, uint uPicHeight, uint uMargin)
{
    m_iTitleHeight = int(uTitleHeight);
    m_iCellWidth = int(uPicWidth) + 2;
    m_iCellHeight = int(uPicHeight) + 2;
    m_iMargin = int(uMargin);
}

bool PictureGroup::isGroup(uint uGroupLsh) const
{
    return m_mapGroupPics.contains(uGroupLsh);
}

uint PictureGroup::AddPicGroup(const QString &strTitle, const QList<QString> &paths)
{
    // Ids start at 1, which leaves 0 free to mean no particular group, and they ascend in the
    // list, so the last one is the highest. After 1, 2 and 3, deleting 2 makes the next id 4,
    // while deleting 3 makes it 3 again.
    const uint uLsh = m_listGroupLshs.isEmpty() ? 1 : m_listGroupLshs.last() + 1;
    m_listGroupLshs.append(uLsh);
    // Titles and ids are parallel lists: the title of a group has the same index as its id, so
    // both have to grow and shrink together.
    m_listTitles.append(strTitle);
    m_mapGroupPics.insert(uLsh, paths);
    PagingByGroup();
    return uLsh;
}

void PictureGroup::AddPicList(uint uGroupLsh, const QList<QString> &paths)
{
    if (!isGroup(uGroupLsh))
        return logUnknownGroup();
    // Overwrites the entry, so the new paths replace the group's old ones rather than join them.
    m_mapGroupPics.insert(uGroupLsh, paths);
    PagingByGroup();
}

bool PictureGroup::ModifyPicGroup(uint uGroupLsh, const QString &strTitle, const QList<QString> &paths)
{
    if (!isGroup(uGroupLsh))
        return refuseGroup(uGroupLsh);
    m_listTitles[m_listGroupLshs.indexOf(uGroupLsh)] = strTitle;
    m_mapGroupPics.insert(uGroupLsh, paths);
    PagingByGroup();
    return true;
}

bool PictureGroup::DelPicGroup(uint uGroupLsh)
{
    if (!isGroup(uGroupLsh))
        return refuseGroup(uGroupLsh);
    // The id is given out again to the next group, which must start afresh.
    m_listTitles.removeAt(m_listGroupLshs.indexOf(uGroupLsh));
    // The title had to go before this, since its index was looked up in this list.
    m_listGroupLshs.removeAll(uGroupLsh);
    m_mapGroupPics.remove(uGroupLsh);
    m_mapDisabledRoles.remove(uGroupLsh);
    m_listFolded.removeAll(uGroupLsh);
    // PagingByGroup keeps the old blocks when it can't page, so those of the deleted group are
    // taken out by hand; otherwise ShowGroupPage could still build them.
    m_listPages.erase(
        std::remove_if(m_listPages.begin(), m_listPages.end(),
                       [uGroupLsh](const tagGroupPicInfo &block) { return block.uGroupLsh == uGroupLsh; }),
        m_listPages.end());
    if (PicLabelList *pList = m_mapPicLists.take(uGroupLsh))
        retire(pList);
    // Runs backwards, so that taking a bar out doesn't shift those still to be checked.
    for (int i = m_listTitleBars.size() - 1; i >= 0; --i)
        if (m_listTitleBars[i]->GetGroupLsh() == uGroupLsh)
            retire(m_listTitleBars.takeAt(i));
    if (m_uCurGroup == uGroupLsh)
        m_uCurGroup = 0;
    PagingByGroup();
    return true;
}

void PictureGroup::AddButtoninTitle(QList<tagTitleBtnInfo> *pButtons)
{
    if (pButtons)
        m_listTitleBtns = *pButtons;
}

// Id 0 changes the button description shared by the groups, any other id records an exception for
// that group. buildTitleBar applies the exceptions last, so a role disabled for one group stays
// disabled there even when it is enabled for all. Bars pick up the change when they are next
// built.
void PictureGroup::UpdateTitleBtn(int iRole, bool bEnabled, uint uGroupLsh)
{
    if (uGroupLsh == 0) {
        for (tagTitleBtnInfo &button : m_listTitleBtns)
            if (button.iRole == iRole)
                button.bEnabled = bEnabled;
        return;
    }
    if (!isGroup(uGroupLsh))
        return;
    QList<int> &disabled = m_mapDisabledRoles[uGroupLsh];
    // Disabling twice lists the role twice, and a single enabling removes both entries.
    if (bEnabled)
        disabled.removeAll(iRole);
    else
        disabled.append(iRole);
}

bool PictureGroup::ShowCurGroup(uint uGroupLsh)
{
    if (uGroupLsh != 0 && !isGroup(uGroupLsh))
        return false;
    // Asking again for the current group succeeds without new paging, whereas 0 is always paged.
    if (uGroupLsh != 0 && uGroupLsh == m_uCurGroup)
        return true;
    m_uCurGroup = uGroupLsh;
    return PagingByGroup();
}

void PictureGroup::ExpandAllPicList()
{
    // With nothing folded the layout can't change, so the paging is saved.
    if (m_listFolded.isEmpty())
        return;
    m_listFolded.clear();
    PagingByGroup();
}

void PictureGroup::FoldAllPicList()
{
    // Taking over the whole id list folds each group once, whatever was folded before.
    m_listFolded = m_listGroupLshs;
    PagingByGroup();
}

uint PictureGroup::GetPageNO()
{
    return m_uCurPage;
}

int PictureGroup::GetPageCtrlHeiht()
{
    return m_pPageInfo ? m_pPageInfo->height() : 0;
}

// False can mean an unknown id, which is logged, or a known group without a list on the shown
// page, which is not. ppList may be null if only the answer matters. The list stays the property
// of this widget and is retired with the page, so the pointer mustn't be kept beyond a page
// change.
bool PictureGroup::GetPicListbyLsh(uint uGroupLsh, PicLabelList **ppList)
{
    if (!isGroup(uGroupLsh)) {
        logUnknownGroup();
        return false;
    }
    PicLabelList *pList = m_mapPicLists.value(uGroupLsh, nullptr);
    if (!pList)
        return false;
    if (ppList)
        *ppList = pList;
    return true;
}

bool PictureGroup::GetSelectedPics(QList<PicBaseLabel *> *pOut)
{
    if (!pOut)
        return false;
    // Adds to what pOut already holds. The tiles belong to their lists and go when the page does.
    for (PicLabelList *pList : qAsConst(m_mapPicLists)) {
        const auto selected = pList->GetSelectedPics();
        for (unsigned int uLsh : selected)
            pOut->append(pList->GetPicLabel(uLsh));
    }
    return true;
}

// Adds up the pictures of a group that lie on pages before the current one. Blocks of 6, 8 and 8
// pictures on pages 1, 2 and 3 give 14 on page 3. This relies on the blocks being in page order,
// as the sum stops at the current page.
int PictureGroup::groupOffset(uint uGroupLsh) const
{
    int iOffset = 0;
    for (const tagGroupPicInfo &block : m_listPages) {
        if (block.uGroupLsh != uGroupLsh)
            continue;
        if (block.iPage == int(m_uCurPage))
            break;
        iOffset += block.picPaths.size();
    }
    return iOffset;
}

// Reports each selected tile as the group's offset plus the tile's id, so offset 14 and id 2 give
// 16. A shown group with nothing selected still gets an entry, with an empty list.
bool PictureGroup::GetSelectedPics(QMap<uint, QList<uint>> *pOut)
{
    if (!pOut)
        return false;
    for (auto it = m_mapPicLists.cbegin(); it != m_mapPicLists.cend(); ++it) {
        const int iOffset = groupOffset(it.key());
        QList<uint> positions;
        const auto selected = it.value()->GetSelectedPics();
        for (unsigned int uLsh : selected)
            positions.append(uint(iOffset) + uLsh);
        pOut->insert(it.key(), positions);
    }
    return true;
}

void PictureGroup::OnShowPage(uint uiPageNO)
{
    ShowGroupPage(uiPageNO);
}

void PictureGroup::resizeEvent(QResizeEvent *pEvent)
{
    QFrame::resizeEvent(pEvent);
    const int iBarHeight = GetPageCtrlHeiht();
    const QSize size = pEvent->size();
    m_pGroupBox->setGeometry(0, 0, size.width(), size.height() - iBarHeight);
    m_pPageInfo->setGeometry(0, size.height() - 30, size.width(), iBarHeight);
    // Comes last because paging measures m_pGroupBox, which must have its new size by then.
    PagingByGroup();
}

// Gathers the sizes and group data, leaves the splitting to detail::pageGroups and stores its
// result. If that can't page, the previous blocks, page count and current page stay as they were
// and the page bar isn't told anything.
bool PictureGroup::PagingByGroup()
{
    detail::GroupPagingInput input;
    input.iBoxWidth = m_pGroupBox->width();
    input.iBoxHeight = m_pGroupBox->height();
    input.iCellWidth = m_iCellWidth;
    input.iCellHeight = m_iCellHeight;
    input.iTitleHeight = m_iTitleHeight;
    input.iMargin = m_iMargin;
    input.uCurGroup = m_uCurGroup;
    input.groupLshs = m_listGroupLshs;
    input.groupPics = m_mapGroupPics;
    input.folded = m_listFolded;
    // Becomes the width of the title bars: a box 600 wide gives bars of 592.
    m_iWidth = input.iBoxWidth - 8;
    m_iHeight = input.iBoxHeight - 16;

    detail::GroupPagingResult result = detail::pageGroups(input);
    if (!result.bPaged)
        return false;
    m_listPages = std::move(result.blocks);
    m_uPageCount = uint(result.iPageCount);
    // Keeps the current page within the new count: page 4 of what are now 2 pages becomes page 2.
    m_uCurPage = qMin(m_uCurPage, m_uPageCount);

    // The count goes first, so that the page selected next lies within the range the bar knows.
    m_pPageInfo->SetPageInfo(m_uPageCount);
    m_pPageInfo->ShowSelectedPage(m_uCurPage);
    if (m_listGroupLshs.isEmpty())
        m_pPageInfo->HideAllPage();
    return true;
}

void PictureGroup::clearShownPage()
{
    for (TitleBar *pBar : qAsConst(m_listTitleBars))
        retire(pBar);
    for (PicLabelList *pList : qAsConst(m_mapPicLists))
        retire(pList);
    // The widgets live on until the event loop deletes them, but emptying the containers now means
    // nobody reaches a retired one through them.
    m_listTitleBars.clear();
    m_mapPicLists.clear();
}

bool PictureGroup::ShowGroupPage(uint uPage)
{
    if (uPage == 0 || uPage > m_uPageCount)
        return false;
    clearShownPage();
    m_uCurPage = uPage;
    // Not const, as buildList writes the picture ids back into the block. The loop also counts on
    // ascending page numbers: it stops at the first block beyond the wanted page.
    for (tagGroupPicInfo &block : m_listPages) {
        if (block.iPage > int(uPage))
            return true;
        if (block.iPage != int(uPage))
            continue;
        if (block.bShowTitle)
            buildTitleBar(block);
        // A block without paths gets no list, so GetPicListbyLsh finds none for its group.
        if (!block.picPaths.isEmpty())
            buildList(block);
    }
    return false;
}

void PictureGroup::buildTitleBar(const tagGroupPicInfo &block)
{
    const uint uLsh = block.uGroupLsh;
    auto *pBar = new TitleBar(m_listTitles.value(m_listGroupLshs.indexOf(uLsh)), uLsh, m_pGroupBox);
    for (const tagTitleBtnInfo &button : qAsConst(m_listTitleBtns)) {
        pBar->AddTitleButton(button.iRole, button.strText, button.strToolTip, button.icon);
        pBar->SetButtonEnabled(button.iRole, button.bEnabled);
    }
    // After the shared states, so that the group's own disabled roles win over a button enabled
    // for all.
    for (int iRole : m_mapDisabledRoles.value(uLsh))
        pBar->SetButtonEnabled(iRole, false);
    pBar->SetExpanded(!m_listFolded.contains(uLsh));

    connect(pBar, &TitleBar::SignalBtnClicked, this, &PictureGroup::SignalTitleBtnClicked);
    connect(pBar, &TitleBar::SignalDbClicked, this, &PictureGroup::OnTitleBarDbClicked);
    connect(pBar, &TitleBar::SignalEnter, this, &PictureGroup::SignalEnterTitleBar);
    connect(pBar, &TitleBar::SignalLeave, this, &PictureGroup::SignalLeaveTitleBar);
    connect(pBar, &TitleBar::SignalExpandBtnClicked, this, &PictureGroup::OnExpandBtnClicked);
    connect(pBar, &TitleBar::SignalShowExInfo, this, &PictureGroup::OnShowTitleExInfo);
    connect(pBar, &TitleBar::SignalHideExInfo, this, &PictureGroup::OnHideTitleExInfo);
    // The block's iY is where its pictures begin and the bar sits right above: iY = 40 with a
    // title height of 30 puts the top at 10.
    pBar->setGeometry(block.iX - m_iMargin + 8, block.iY - m_iTitleHeight, m_iWidth, m_iTitleHeight);
    pBar->show();
    m_listTitleBars.append(pBar);
}

void PictureGroup::buildList(tagGroupPicInfo &block)
{
    auto *pList = new PicLabelList(uint(m_iCellWidth), uint(m_iCellHeight), m_pGroupBox);
    // Queued, so the slots run from the event loop after the tile has finished handling its double
    // click, and may then replace the page.
    connect(pList, &PicLabelList::SignalLabelDbClicked, this, &PictureGroup::SignalPicDbClicked, Qt::QueuedConnection);
    // Connected before OnLabelClicked, so listeners hear of the click while the old selection is
    // still in place.
    connect(pList, &PicLabelList::SignalLabelClicked, this, &PictureGroup::SignalPicClicked);
    connect(pList, &PicLabelList::SignalLabelClicked, this, &PictureGroup::OnLabelClicked);
    // Must come before the pictures, because PicLabelList derives its grid from its own width and
    // height.
    pList->setGeometry(block.iX, block.iY, m_pGroupBox->width() - m_iMargin, block.iHeight);
    block.picLshs = pList->AddPics(block.picPaths);
    pList->ShowPage(1);
    pList->show();
    m_mapPicLists.insert(block.uGroupLsh, pList);
}

void PictureGroup::OnLabelClicked()
{
    // With Ctrl alone held down the selections stay, so a selection can span several groups. Any
    // other click clears the lists of all shown groups, which a single list couldn't do by itself.
    if (QApplication::keyboardModifiers() == Qt::ControlModifier)
        return;
    for (PicLabelList *pList : qAsConst(m_mapPicLists))
        pList->SetNoSelectedPic();
}

void PictureGroup::OnTitleBarDbClicked(uint uGroupLsh)
{
    if (PicLabelList *pList = m_mapPicLists.value(uGroupLsh, nullptr))
        pList->SelectAllPics();
}

// Moves the selection one tile on, starting from the first selected tile found. From the last tile
// of a list it goes to the first tile of the next list that has any, passing over empty ones. On
// the very last tile of the page nothing changes.
void PictureGroup::OnMoveToNext()
{
    for (auto it = m_mapPicLists.cbegin(); it != m_mapPicLists.cend(); ++it) {
        const QList<PicBaseLabel *> tiles = tilesOf(it.value());
        const auto found =
            std::find_if(tiles.begin(), tiles.end(), [](PicBaseLabel *pTile) { return pTile->IsSelected(); });
        if (found == tiles.end())
            continue;
        PicBaseLabel *pNext = found + 1 != tiles.end() ? *(found + 1) : nullptr;
        for (auto later = it + 1; !pNext && later != m_mapPicLists.cend(); ++later) {
            const QList<PicBaseLabel *> laterTiles = tilesOf(later.value());
            if (!laterTiles.isEmpty())
                pNext = laterTiles.first();
        }
        if (!pNext)
            return;
        (*found)->SetSelected(false);
        pNext->SetSelected(true);
        return;
    }
}

void PictureGroup::OnExpandBtnClicked()
{
    // sender() is set only while a signal is being handled, so a direct call does nothing.
    auto *pBar = qobject_cast<TitleBar *>(sender());
    if (!pBar)
        return;
    const uint uLsh = pBar->GetGroupLsh();
    // removeAll returns how many entries it removed; 0 means the group was expanded and is to be
    // folded now.
    if (!m_listFolded.removeAll(uLsh))
        m_listFolded.append(uLsh);
    PagingByGroup();
}

void PictureGroup::OnShowTitleExInfo()
{
    // The bar's position is relative to m_pGroupBox. resizeEvent places that box at 0, 0 of this
    // widget, so mapping from here gives the right point on screen.
    if (auto *pBar = qobject_cast<TitleBar *>(sender()))
        emit SignalShowTitleExInfo(pBar->GetGroupLsh(), mapToGlobal(pBar->pos()), true);
}

void PictureGroup::OnHideTitleExInfo()
{
    if (auto *pBar = qobject_cast<TitleBar *>(sender()))
        emit SignalShowTitleExInfo(pBar->GetGroupLsh(), pBar->pos(), false);
}

} // namespace vorel
