#pragma once

#include <vorel/Export.h>

#include <QFrame>

class QHBoxLayout;
class QSpacerItem;

namespace vorel {

class PushButton;
class SelfDrawnButton;

/// A slim page bar: "Previous", the page numbers of one block of ten pages, and "Next".
///
/// Previous and Next jump a whole block, to its first page. The bar starts hidden: set the count with
/// SetPageInfo(), then pick a page with ShowSelectedPage(), which shows the block holding it. Pages are counted
/// from 1. SignalShowPage() reports the chosen page whenever a page is picked, by the user or by
/// ShowSelectedPage(). A ShowSelectedPage() that moves the current cell reports the page twice, since moving
/// the cell counts as a click on it. Page 0, and any page while the count is 0, hides the bar and reports nothing.
///
/// Style-sheet hooks: the page numbers are a vorel::SelfDrawnButton whose current cell is drawn with the
/// :hover look; Previous and Next are vorel::PushButton.
class HALVEX_EXPORT PageInfo : public QFrame
{
    Q_OBJECT

public:
    explicit PageInfo(QWidget *parent = nullptr);
    ~PageInfo() override;

    /// Stores the count; shows, hides and reports nothing. Follow it with ShowSelectedPage().
    void SetPageInfo(uint uiPageCount);
    /// Picks the page, at most the count, and shows its block.
    void ShowSelectedPage(uint uiPage);
    /// Hides the page numbers, Previous and Next.
    void HideAllPage();

Q_SIGNALS:
    void SignalShowPage(uint uiPageNO);

private Q_SLOTS:
    void OnClickPage();
    void OnClickedNext();
    void OnClickedPrior();

private:
    void showButtons(bool bPrevious, bool bCells, bool bNext);

    SelfDrawnButton *m_pPageButton = nullptr;
    PushButton *m_pBtnPrevious = nullptr;
    PushButton *m_pBtnNext = nullptr;
    uint m_uiPageCount = 0;
    uint m_uiCurPage = 0;
    int m_iCurCell = 0;
    QHBoxLayout *m_pLayout = nullptr;
    QSpacerItem *m_pSpacer = nullptr;
};

} // namespace vorel
