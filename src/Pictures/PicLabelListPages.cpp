/*
 * Splits a list of pictures into pages of a tile grid and builds the widgets for the page on show.
 * DoPaging turns widget size, tile size and gap into m_layout, pageRecord cuts one page's ids out
 * of it, and ShowPage clears the old tiles before BuildPage creates new ones. These steps share
 * m_layout, m_uPageCount and m_uCurPage, so paging has to run before a page can be shown. Setters
 * that change geometry page and show again, while those for mode, colours and background just
 * store a value.
 */
#include <vorel/Pictures/PicLabel.h>
#include <vorel/Pictures/PicLabelList.h>

#include "Pictures/PageGrid.h"

#include <QGridLayout>

#include <algorithm>

namespace vorel {

// Works out the layout and page numbers without touching the tiles on screen. The layout is reset
// first, so an early return can't leave a grid behind that no longer fits the list.
void PicLabelList::DoPaging()
{
    m_layout = {};
    if (m_listPics.isEmpty()) {
        emit SignalSetPageInfo(0, 0);
        return;
    }
    m_iLastWidth = width();
    const int iTileWidth = int(m_uTileWidth);
    const int iTileHeight = int(m_uTileHeight);
    const int iColumns = detail::gridColumns(m_iLastWidth, iTileWidth, m_iGap);
    if (iColumns < 1)
        return;
    const int iCount = m_listPics.size();
    const int iRows = detail::unitsFor(iCount, iColumns);

    // Here the widget grows to fit the rows, not the other way round. With 3 rows of tiles 100
    // high and a gap of 5 it needs 315 pixels; a widget that is already higher keeps its height.
    if (m_showMode == SinglePageMode) {
        // The height change below pages again through the resize; the layout is complete by then.
        m_layout = {iColumns, iRows, 1};
        m_uPageCount = 1;
        m_uCurPage = 1;
        const int iNeed = (iTileHeight + m_iGap) * iRows;
        if (iNeed > height())
            setFixedHeight(iNeed);
        return;
    }

    m_iLastHeight = height();
    const int iRowsPerPage = detail::gridRows(m_iLastHeight, iTileHeight, m_iGap);
    if (iRowsPerPage < 1)
        return;
    m_layout = {iColumns, iRowsPerPage, detail::unitsFor(iCount, iColumns * iRowsPerPage)};
    m_uPageCount = uint(m_layout.iPages);
    // Fewer pages pull the current page back to the last one: page 5 of what are now 3 pages
    // becomes page 3.
    m_uCurPage = std::min(m_uCurPage, m_uPageCount);
    emit SignalSetPageInfo(m_uPageCount, m_uCurPage);
}

// Pages count from 1. With 4 columns, 3 rows per page and 30 pictures, page 3 starts at index 24
// and gets min(12, 6) = 6 ids. A page out of range yields an untouched record.
tagPicGroupInfo PicLabelList::pageRecord(int iPage) const
{
    tagPicGroupInfo page;
    if (iPage < 1 || iPage > m_layout.iPages)
        return page;
    const int iPerPage = m_layout.iColumns * m_layout.iRowsPerPage;
    const int iFirst = (iPage - 1) * iPerPage;
    page.iPage = iPage;
    page.iHorGap = page.iVerGap = m_iGap;
    page.iCount = std::min(iPerPage, int(m_listPics.size()) - iFirst);
    page.iColumns = m_layout.iColumns;
    page.iRows = detail::unitsFor(page.iCount, page.iColumns);
    for (int i = iFirst; i < iFirst + page.iCount; ++i)
        page.ids << m_listPics.at(i)->uLsh;
    return page;
}

void PicLabelList::ClearAllPics()
{
    // A tile may be the sender of the signal whose slot got here, so it goes later and quietly.
    for (PicBaseLabel *pLabel : qAsConst(m_listPicLabels)) {
        pLabel->disconnect(this);
        pLabel->hide();
        pLabel->deleteLater();
    }
    m_listPicLabels.clear();
    m_listSelected.clear();
    m_setCommitted.clear();
    m_pPressedLabel = nullptr;
    // The tiles aren't owned by the layout, so deleting it leaves them to deleteLater. It has to
    // go at once, because setLayout in BuildPage doesn't replace a layout that is still installed.
    delete m_pGridLayout;
    m_pGridLayout = nullptr;
}

bool PicLabelList::ShowPage(uint uPage)
{
    // Checked before anything is cleared, so a refused number leaves the shown page as it was.
    if (uPage == 0 || uPage > m_uPageCount)
        return false;
    ClearAllPics();
    m_uCurPage = uPage;
    const tagPicGroupInfo page = pageRecord(int(uPage));
    if (page.iPage < 0)
        return false;
    BuildPage(page);
    return true;
}

void PicLabelList::OnShowPage(uint uiPageNO)
{
    ShowPage(uiPageNO);
}

void PicLabelList::BuildPage(const tagPicGroupInfo &page)
{
    auto *pGrid = new QGridLayout;
    pGrid->setSpacing(GetPageSpacing());
    setLayout(pGrid);
    m_pGridLayout = pGrid;
    // One layout pass for the whole page rather than one per tile shown.
    pGrid->setEnabled(false);
    const int iColumns = std::max(page.iColumns, 1);
    for (int a = 0; a < page.iCount; ++a) {
        const tagPicLabelInfo *pInfo = FindPic(page.ids.value(a));
        // A picture that isn't found leaves its cell empty; later tiles don't move up, since the
        // cell follows from the index.
        if (!pInfo)
            continue;
        PicBaseLabel *pTile = CreatePicTile(*pInfo);
        m_listPicLabels << pTile;
        // In 4 columns, index 5 lands in row 1, column 1.
        pGrid->addWidget(pTile, a / iColumns, a % iColumns, Qt::AlignLeft | Qt::AlignTop);
        // A stretching spacer after the last tile of a row takes the spare width and keeps the
        // tiles packed to the left.
        if ((a + 1) % iColumns == 0 || a + 1 == page.iCount)
            pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), a / iColumns,
                           a % iColumns + 1);
        pTile->show();
    }
    // The same trick downwards: 5 tiles in 4 columns fill rows 0 and 1, and the spacer in row 2
    // pushes them to the top.
    pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), page.iCount / iColumns + 1, 0);
    pGrid->setEnabled(true);
    pGrid->activate();
}

// The tile is a child of the list, and colour, background, margins and size are read at this
// moment. A later change to the stored values reaches a tile only when the page is built again.
PicBaseLabel *PicLabelList::CreatePicTile(const tagPicLabelInfo &info)
{
    auto *pTile = m_bDefaultMargins ? new PicLabel(this)
                                    : new PicLabel(m_iMarginLeft, m_iMarginTop, m_iMarginRight, m_iMarginBottom, this);
    pTile->SetSelColor(m_colorBoxSel);
    if (!m_pixTileBackground.isNull())
        pTile->SetBackgroundPixmap(m_pixTileBackground);
    connect(pTile, &PicLabel::SignalPicCheckStateChanged, this, &PicLabelList::SignalPicCheckStateChanged);
    connect(pTile, &PicLabel::SignalDoubleClicked, this, &PicLabelList::SignalLabelDbClicked);
    connect(pTile, &PicLabel::SignalPicLabelClicked, this, &PicLabelList::SignalLabelClicked);
    if (info.bPixmapGiven)
        pTile->PutPicture(info.uLsh, info.pixmap);
    else
        pTile->PutPicture(info.uLsh, info.strPath);
    pTile->setFixedSize(int(m_uTileWidth), int(m_uTileHeight));
    pTile->SetTips(info.strTips);
    pTile->SetText(info.strText);
    return pTile;
}

int PicLabelList::GetPageSpacing() const
{
    return m_iGap;
}

void PicLabelList::showCurrentPageAgain()
{
    // Paging comes first, since a new gap or tile size can lower the page count and ShowPage needs
    // m_uCurPage already brought into range.
    DoPaging();
    ShowPage(m_uCurPage);
}

void PicLabelList::SetPicLabelGap(int iGap)
{
    m_iGap = iGap;
    showCurrentPageAgain();
}

void PicLabelList::SetPictureSize(uint uWidth, uint uHeight)
{
    m_uTileWidth = uWidth;
    m_uTileHeight = uHeight;
    showCurrentPageAgain();
}

void PicLabelList::SetPictureMargin(int iLeft, int iTop, int iRight, int iBottom)
{
    m_iMarginLeft = iLeft;
    m_iMarginTop = iTop;
    m_iMarginRight = iRight;
    m_iMarginBottom = iBottom;
    // From now on CreatePicTile passes the four margins on instead of using the constructor
    // without them.
    m_bDefaultMargins = false;
    showCurrentPageAgain();
}

void PicLabelList::RefreshCurrentPage()
{
    showCurrentPageAgain();
}

void PicLabelList::SetShowMode(ShowMode mode)
{
    // Takes effect with the next DoPaging.
    m_showMode = mode;
}

void PicLabelList::SetBoxSelColor(const QColor &color)
{
    m_colorBoxSel = color;
}

QColor PicLabelList::GetBoxSelColor() const
{
    return m_colorBoxSel;
}

void PicLabelList::SetPicLabelBackground(const QPixmap &pixmap)
{
    m_pixTileBackground = pixmap;
}

void PicLabelList::SetPicLabelBroadColor(const QColor &color)
{
    m_colorBorder = color;
}

void PicLabelList::resizeEvent(QResizeEvent *pEvent)
{
    QFrame::resizeEvent(pEvent);
    // In single page mode DoPaging may set a new height and so come back here; the second pass
    // finds the height sufficient and stops.
    DoPaging();
}

} // namespace vorel
