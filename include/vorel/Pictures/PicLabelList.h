#pragma once

#include <vorel/Export.h>

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSet>
#include <QVector>

class QGridLayout;

namespace vorel {

class PicBaseLabel;
class PicDataModel;

/// One picture of a list: its file, or the pixmap it was given as.
struct HALVEX_EXPORT tagPicLabelInfo
{
    unsigned int uLsh = 0;
    QString strPath;
    QString strTips;
    QString strText;
    QPixmap pixmap;
    bool bPixmapGiven = false;
};

/// One page of a list: `count` pictures in `rows` rows of `columns` tiles.
struct HALVEX_EXPORT tagPicGroupInfo
{
    int iPage = -1;
    int iHorGap = 0;
    int iVerGap = 0;
    int iCount = 0;
    int iColumns = 0;
    int iRows = 0;
    QList<unsigned int> ids;
};

/// Pictures, given as files or pixmaps, cut into pages that fit the list and shown one page at a time as a grid
/// of PicLabel tiles, with click, Ctrl-click and rubber-band selection.
///
/// Ids are given out from 1 upward and never reused until DelAllPics(); 0xFFFFFFFF answers "no picture". The
/// list draws no page controls: after every paging it emits SignalSetPageInfo(page count, current page), and
/// the host connects a pager's SignalShowPage(uint) to OnShowPage(). Adds, removals and resizes only page; the
/// tiles are built when a page is shown, so after a removal no tiles show until a page is shown again.
///
/// A list narrower than one tile and two gaps, or lower than one tile and a gap, has no pages. The grid keeps its
/// default contents margins, so the first tile sits at (9, 9). With a model set, every picture added gets a new
/// empty DataItem in it; removing the picture removes the id, and the items are the host's to delete.
/// The object name is "CPicLabelList"; the rubber band's colour is the property `m_colorBoxSel`.
class HALVEX_EXPORT PicLabelList : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBoxSel READ GetBoxSelColor WRITE SetBoxSelColor)

public:
    enum ShowMode : int {
        PagingMode = 0,
        /// All pictures on page 1; the list's fixed height grows to fit them and never shrinks.
        SinglePageMode = 1
    };

    PicLabelList(uint uWidth, uint uHeight, QWidget *parent = nullptr);
    /// The tile size is 0 x 0 until SetPictureSize().
    explicit PicLabelList(QWidget *parent = nullptr);
    ~PicLabelList() override;

    QList<unsigned int> AddPics(const QList<QString> &paths);
    QList<unsigned int> AddPics(const QList<QPixmap> &pixmaps);
    /// The id of a picture that already has this non-empty path, else the new id.
    unsigned int AddPic(const QString &strPath);
    /// A negative index adds nothing and returns 0xFFFFFFFF; an index past the end appends.
    unsigned int InsertPic(int iIndex, const QString &strPath);
    /// Shown when the page is next built.
    bool UpdatePic(unsigned int uLsh, const QString &strPath);
    void SetPicText(unsigned int uLsh, const QString &strText);
    /// The i-th text becomes the i-th picture's tips; texts beyond the last picture are ignored.
    void SetLabelTips(const QList<QString> &tips);
    bool DelPics(unsigned int uLsh);
    /// Skips unknown ids; always true.
    bool DelPics(QList<unsigned int> ids);
    bool DelAllPics();
    /// Not owned. Pictures added from now on get an item in it.
    void SetModel(PicDataModel *pModel);

    /// The picture's index, or -1.
    int IsContain(unsigned int uLsh);
    /// The index of the first picture with this path, or -1.
    int IsContain(const QString &strPath);
    unsigned int GetFirstPicLsh();
    unsigned int GetNextPicLsh(unsigned int uLsh);
    /// The number of tiles on the current page.
    int GetPictureCount();
    bool GetPicLabels(QList<PicBaseLabel *> *pOut);
    PicBaseLabel *GetPicLabel(unsigned int uLsh);
    /// The selected tiles' ids in tile order. A given model is emptied and gets this list's items of those ids.
    QList<unsigned int> GetSelectedPics(PicDataModel *pOut = nullptr);
    QList<unsigned int> GetCheckedPics(PicDataModel *pOut = nullptr);
    int GetSelectedPicCount();
    int GetCheckedPicCount();
    bool IsAllChecked();

    // These act on the current page and emit no selection signal.
    void SetPicSelected(unsigned int uLsh, bool bSelected);
    void SetPicChecked(unsigned int uLsh, bool bChecked);
    void SetNoSelectedPic();
    void SelectAllPics();
    void SetAllCheckBoxState(bool bChecked);
    void SetCheckBoxVisible(bool bVisible);

    void SetPicLabelGap(int iGap);
    void SetPictureSize(uint uWidth, uint uHeight);
    void SetPictureMargin(int iLeft, int iTop, int iRight, int iBottom);
    void RefreshCurrentPage();
    void SetShowMode(ShowMode mode);
    void SetBoxSelColor(const QColor &color);
    QColor GetBoxSelColor() const;
    void SetPicLabelBackground(const QPixmap &pixmap);
    /// Stored only; tiles take the box-selection colour.
    void SetPicLabelBroadColor(const QColor &color);
    /// False for 0, a page beyond the count, or a page that has no record.
    bool ShowPage(uint uPage);

public Q_SLOTS:
    void OnShowPage(uint uiPageNO);

Q_SIGNALS:
    void SignalLabelDbClicked(uint uLsh);
    void SignalLabelClicked();
    void SignalSetPageInfo(uint uiTotalPageNum, uint uiCurPage);
    void SignalPicSelectChanged();
    void SignalPicLabelClickedWithLsh(uint uLsh);
    /// Once per tile check box that changes state.
    void SignalPicCheckStateChanged();

protected:
    /// Recounts the pages; builds no tiles.
    void DoPaging();
    /// Deletes the current page's tiles and grid and empties the selection.
    void ClearAllPics();
    /// Builds the page: one tile per picture from CreatePicTile(), placed on a grid of GetPageSpacing().
    virtual void BuildPage(const tagPicGroupInfo &page);
    /// A new tile, a child of the list, showing the picture and connected to the list.
    virtual PicBaseLabel *CreatePicTile(const tagPicLabelInfo &info);
    virtual int GetPageSpacing() const;
    /// Called for every picture removed, before its record goes.
    virtual void OnPicRemoved(unsigned int uLsh);

    const tagPicLabelInfo *FindPic(unsigned int uLsh) const;
    QList<PicBaseLabel *> m_listPicLabels;

    void resizeEvent(QResizeEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    struct Layout
    {
        int iColumns = 0;
        int iRowsPerPage = 0;
        int iPages = 0;
    };

    tagPicLabelInfo *findOrLog(unsigned int uLsh) const;
    unsigned int appendPic(tagPicLabelInfo *pInfo, int iIndex);
    void indexPath(tagPicLabelInfo *pInfo, int iIndex);
    void rebuildPathIndex();
    void removePics(const QList<unsigned int> &ids);
    tagPicGroupInfo pageRecord(int iPage) const;
    void showCurrentPageAgain();
    QList<unsigned int> collect(bool (PicBaseLabel::*test)(), PicDataModel *pOut);
    void selectBand(const QPoint &pos, bool bCtrl);

    QList<tagPicLabelInfo *> m_listPics;
    /// The ids of m_listPics in the same order, so that walks and removals read no records.
    QVector<unsigned int> m_vecIds;
    QHash<unsigned int, tagPicLabelInfo *> m_hashById;
    QHash<QString, unsigned int> m_hashByPath;
    int m_iPicsWithPath = 0;
    int m_iWalkHint = -1;
    Layout m_layout;
    QList<PicBaseLabel *> m_listSelected;
    QSet<PicBaseLabel *> m_setCommitted;
    ShowMode m_showMode = PagingMode;
    int m_iGap = 5;
    int m_iMarginLeft = 0;
    int m_iMarginTop = 0;
    int m_iMarginRight = 0;
    int m_iMarginBottom = 0;
    bool m_bDefaultMargins = true;
    uint m_uPageCount = 0;
    uint m_uCurPage = 1;
    int m_iLastWidth = 0;
    int m_iLastHeight = 0;
    uint m_uTileWidth = 0;
    uint m_uTileHeight = 0;
    unsigned int m_uLastLsh = 0;
    bool m_bPressed = false;
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    QGridLayout *m_pGridLayout = nullptr;
    PicDataModel *m_pModel = nullptr;
    PicBaseLabel *m_pPressedLabel = nullptr;
    QColor m_colorBoxSel = Qt::yellow;
    QPixmap m_pixTileBackground;
    QColor m_colorBorder;
};

} // namespace vorel
