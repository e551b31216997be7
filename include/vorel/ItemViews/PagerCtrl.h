#pragma once

#include <vorel/Export.h>

#include <QFrame>

#include <memory>

namespace vorel {

class IntValidator;

/// A pager form: Previous, nine page cells windowed around the current page, Next, and a "Page" field with a
/// "Go" button for typing a page number.
///
/// Up to nine pages each has its cell. With more, the first and the last page keep theirs, the current page
/// sits among its neighbours, and "..." cells stand for the hidden ranges: a click on one picks the first
/// hidden page next to it. Previous and Next move the current cell by one and hide on the first and the last page.
///
/// Set the count with SetPageCount(), then pick a page with ShowSelectedPage(). Until then nine cells, Previous
/// and Next show, and clicks on them report nothing. SignalShowPage() reports every page picked, counted from
/// 1 and never outside 1 to the count; a pick that moves the highlight to another cell reports it twice, since
/// moving the current cell counts as a click on it.
///
/// Style-sheet hooks: "m_pBtnPrevious" and "m_pBtnNext" carry no text, so give them images; "m_pPageBtn" is a
/// vorel::SelfDrawnButton whose current cell has the :hover look; "m_pEditPage" and "m_pBtnGotoPage".
class HALVEX_EXPORT PagerCtrl : public QFrame
{
    Q_OBJECT

public:
    explicit PagerCtrl(QWidget *parent = nullptr);
    ~PagerCtrl() override;

    /// Clears the page field and limits it to 1 to the count. Neither redraws the cells nor reports: follow it
    /// with ShowSelectedPage().
    void SetPageCount(uint uiPageCount);
    /// Picks the page, redraws the cells and reports it; 0 and pages above the count do nothing.
    void ShowSelectedPage(uint uiPage);
    /// Rebuilds the cell texts around the current page and moves the highlight to its cell.
    void ChangePager();

Q_SIGNALS:
    void SignalShowPage(uint uiPageNO);

private Q_SLOTS:
    void OnBtnPreviousClicked();
    void OnBtnNextClicked();
    void OnBtnGotoPageClicked();
    void OnPageClicked();

private:
    struct Form;

    bool isPage(uint uiPage) const;
    void showPage(uint uiPage);
    void stepCell(int iStep);
    void restoreHighlight();

    std::unique_ptr<Form> m_pForm;
    uint m_uiCurPage = 0;
    uint m_uiPageCount = 0;
    IntValidator *m_pValidator = nullptr;
};

} // namespace vorel
