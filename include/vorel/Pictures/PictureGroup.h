#pragma once

#include <vorel/Export.h>

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QStringList>

namespace vorel {

class PageInfo;
class PicBaseLabel;
class PicLabelList;
class TitleBar;

/// One block of one group on one page: the part of a group that a page shows.
struct HALVEX_EXPORT tagGroupPicInfo
{
    /// The block starts its group and gets a title bar.
    bool bShowTitle = true;
    unsigned int uGroupLsh = 0;
    /// Counted from 1; 0 for a group left out by ShowCurGroup().
    int iPage = -1;
    /// The top-left corner of the block's picture list in the group box.
    int iX = 0;
    int iY = 0;
    int iHeight = 0;
    /// The ids that the block's list gave its pictures; filled when the block is shown.
    QList<unsigned int> picLshs;
    QStringList picPaths;
};

/// One extra button that every title bar gets.
struct HALVEX_EXPORT tagTitleBtnInfo
{
    int iRole = 0;
    QString strText;
    QString strToolTip;
    QIcon icon;
    bool bEnabled = true;
};

/// Named groups of pictures, one under another, each under a title bar, paged as one stack: a group that does
/// not fit continues at the top of the next page without a title.
///
/// Call Init() first. The group pages on every change and resize; a hidden group has no size, so it pages nothing
/// until it is shown. Each group block on the shown page is a PicLabelList of its own, built afresh at every page
/// showing (selections and picture ids inside a list restart then). A plain click leaves one picture selected in
/// the whole group; Ctrl-clicks add to it. A double click on a title bar selects that group's pictures on the page.
///
/// Group ids are the last group's id + 1 (1 for the first), so deleting the last group lets its id come again.
/// Unknown ids are refused with a debug message. Style-sheet hooks: "m_pGroupBox", the title bars "CTitleBar" with
/// "label", "m_pExpandButton" (or "m_pFoldButton" while folded) and "m_pExInfoButton", and the page bar.
class HALVEX_EXPORT PictureGroup : public QFrame
{
    Q_OBJECT

public:
    explicit PictureGroup(QWidget *parent);
    ~PictureGroup() override;

    /// The title bar height and the picture size (tiles are 2 pixels larger), and the margin. Pages nothing.
    void Init(uint uTitleHeight, uint uPicWidth, uint uPicHeight, uint uMargin);

    /// Appends a group and returns its id.
    uint AddPicGroup(const QString &strTitle, const QList<QString> &paths);
    /// Replaces the group's pictures.
    void AddPicList(uint uGroupLsh, const QList<QString> &paths);
    bool ModifyPicGroup(uint uGroupLsh, const QString &strTitle, const QList<QString> &paths);
    /// Forgets the group entirely: folding, disabled roles and its blocks go too, and when it was the only group
    /// shown (ShowCurGroup()), every group is shown again.
    bool DelPicGroup(uint uGroupLsh);

    /// A non-null list replaces the title buttons, from the next page showing on.
    void AddButtoninTitle(QList<tagTitleBtnInfo> *pButtons);
    /// Group 0: the role's button of every group; another group: only that group's. Shows at the next page
    /// showing; an unknown group is ignored.
    void UpdateTitleBtn(int iRole, bool bEnabled, uint uGroupLsh);

    /// 0 shows every group, another id only that group. False for an unknown id or when nothing could be paged.
    bool ShowCurGroup(uint uGroupLsh);
    void ExpandAllPicList();
    void FoldAllPicList();
    /// Shows the page; true when pages follow it (so false for the last page, though it is shown).
    bool ShowGroupPage(uint uPage);

    uint GetPageNO();
    int GetPageCtrlHeiht();
    /// False for an unknown group or one without a list on the shown page.
    bool GetPicListbyLsh(uint uGroupLsh, PicLabelList **ppList);
    /// Appends the selected tiles of every shown list, by ascending group id; `pOut` is not cleared.
    bool GetSelectedPics(QList<PicBaseLabel *> *pOut);
    /// Inserts, for every shown list, its group id with the 1-based positions of its selected pictures in the
    /// whole group.
    bool GetSelectedPics(QMap<uint, QList<uint>> *pOut);

public Q_SLOTS:
    void OnShowPage(uint uiPageNO);
    /// Moves the one selected picture on to the next one, into the next group when needed. Only the tiles'
    /// selected flags change; nothing is emitted.
    void OnMoveToNext();

Q_SIGNALS:
    /// A press on any tile.
    void SignalPicClicked();
    /// A double click on a tile, with the id its block's list gave it; arrives through the event loop.
    void SignalPicDbClicked(uint uPicLsh);
    void SignalTitleBtnClicked(int iRole, uint uLsh);
    /// Never emitted: a double click on a title bar selects the group's pictures instead.
    void SignalTitleBarDbClicked(uint uGroupLsh);
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    /// The pointer entered (true, a global position) or left (false, a position in the group box) a title bar's
    /// extra-info button, which shows only if the host shows "m_pExInfoButton".
    void SignalShowTitleExInfo(uint uLsh, QPoint ptTitlePos, bool bShow);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void OnLabelClicked();
    void OnTitleBarDbClicked(uint uGroupLsh);
    void OnExpandBtnClicked();
    void OnShowTitleExInfo();
    void OnHideTitleExInfo();

private:
    bool PagingByGroup();
    bool isGroup(uint uGroupLsh) const;
    void clearShownPage();
    void buildTitleBar(const tagGroupPicInfo &block);
    void buildList(tagGroupPicInfo &block);
    int groupOffset(uint uGroupLsh) const;

    QMap<uint, PicLabelList *> m_mapPicLists;
    QMap<uint, QStringList> m_mapGroupPics;
    QMap<uint, QList<int>> m_mapDisabledRoles;
    QList<TitleBar *> m_listTitleBars;
    QList<tagTitleBtnInfo> m_listTitleBtns;
    QList<tagGroupPicInfo> m_listPages;
    QList<uint> m_listGroupLshs;
    QStringList m_listTitles;
    QList<uint> m_listFolded;
    QFrame *m_pGroupBox = nullptr;
    PageInfo *m_pPageInfo = nullptr;
    uint m_uPageCount = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iCellWidth = 0;
    int m_iCellHeight = 0;
    int m_iTitleHeight = 0;
    int m_iMargin = 8;
    uint m_uCurPage = 1;
    uint m_uCurGroup = 0;
};

} // namespace vorel
