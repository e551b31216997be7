#include <vorel/ItemViews/PagerCtrl.h>

#include "ItemViews/Paging/PagerCells.h"
#include "ui_PagerCtrl.h"

#include <vorel/Common/IntValidator.h>

#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>

namespace vorel {

namespace {

constexpr int kCells = 9;
constexpr int kCellHeight = 22;
// The cells that stand for hidden pages, and the neighbours whose numbers they continue.
constexpr int kLeftEllipsis = 1;
constexpr int kRightEllipsis = 7;

} // namespace

struct PagerCtrl::Form : Ui::PagerCtrl
{
};

PagerCtrl::PagerCtrl(QWidget *parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(this);
    SelfDrawnButton *pCells = m_pForm->m_pPageBtn;
    pCells->SetButtonCount(kCells);
    pCells->SetCurShowCount(kCells);
    pCells->SetTextList(detail::pagerCells(0, 1).texts);
    pCells->setFixedHeight(kCellHeight);

    connect(pCells, &SelfDrawnButton::SignalCurChanged, this, &PagerCtrl::OnPageClicked);
    connect(m_pForm->m_pBtnPrevious, &QPushButton::clicked, this, &PagerCtrl::OnBtnPreviousClicked);
    connect(m_pForm->m_pBtnNext, &QPushButton::clicked, this, &PagerCtrl::OnBtnNextClicked);
    connect(m_pForm->m_pBtnGotoPage, &QPushButton::clicked, this, &PagerCtrl::OnBtnGotoPageClicked);
    connect(m_pForm->m_pEditPage, &QLineEdit::returnPressed, this, &PagerCtrl::OnBtnGotoPageClicked);
}

PagerCtrl::~PagerCtrl() = default;

void PagerCtrl::SetPageCount(uint uiPageCount)
{
    // The cells follow the count even when it is the one stored: a fresh pager shows nine cells for count 0.
    m_pForm->m_pPageBtn->SetCurShowCount(uiPageCount < 10 ? int(uiPageCount) : kCells);
    if (uiPageCount == m_uiPageCount)
        return;
    m_uiPageCount = uiPageCount;
    m_pForm->m_pEditPage->clear();
    IntValidator *pOld = m_pValidator;
    m_pValidator = new IntValidator(1, int(std::min<uint>(uiPageCount, INT_MAX)), this);
    m_pForm->m_pEditPage->setValidator(m_pValidator);
    delete pOld;
}

void PagerCtrl::ShowSelectedPage(uint uiPage)
{
    if (isPage(uiPage))
        showPage(uiPage);
}

void PagerCtrl::ChangePager()
{
    const detail::PagerCells cells = detail::pagerCells(m_uiPageCount, m_uiCurPage);
    m_pForm->m_pPageBtn->SetTextList(cells.texts);
    m_pForm->m_pPageBtn->SetCurIndex(cells.iCurrent);
}

void PagerCtrl::OnBtnPreviousClicked()
{
    stepCell(-1);
}

void PagerCtrl::OnBtnNextClicked()
{
    stepCell(1);
}

void PagerCtrl::OnBtnGotoPageClicked()
{
    const QString strText = m_pForm->m_pEditPage->text().trimmed();
    if (strText.isEmpty())
        return;
    const uint uiPage = strText.toUInt();
    if (uiPage != m_uiCurPage && isPage(uiPage))
        showPage(uiPage);
}

void PagerCtrl::OnPageClicked()
{
    SelfDrawnButton *pCells = m_pForm->m_pPageBtn;
    const QString strText = pCells->GetCurSelText();
    if (strText == detail::ellipsisText()) {
        // Hopping over hidden pages lands the highlight on a number, whose own turn here reports the page.
        const int iCell = pCells->GetCurIndex();
        const int iNeighbour = iCell == kLeftEllipsis ? iCell + 1 : iCell == kRightEllipsis ? iCell - 1 : -1;
        const QString strNeighbour = pCells->GetButtonText(iNeighbour);
        if (iNeighbour < 0 || strNeighbour.isEmpty())
            return;
        const uint uiPage = iCell == kLeftEllipsis ? strNeighbour.toUInt() - 1 : strNeighbour.toUInt() + 1;
        if (!isPage(uiPage)) {
            restoreHighlight();
            return;
        }
        m_uiCurPage = uiPage;
        ChangePager();
        return;
    }
    const uint uiPage = strText.toUInt();
    if (!isPage(uiPage)) {
        restoreHighlight();
        return;
    }
    showPage(uiPage);
}

bool PagerCtrl::isPage(uint uiPage) const
{
    return uiPage >= 1 && uiPage <= m_uiPageCount;
}

void PagerCtrl::showPage(uint uiPage)
{
    m_uiCurPage = uiPage;
    m_pForm->m_pBtnPrevious->setVisible(uiPage != 1);
    m_pForm->m_pBtnNext->setVisible(uiPage != m_uiPageCount);
    // Moving the highlight reports the page from a nested turn, where the host may delete us.
    const QPointer<PagerCtrl> self(this);
    ChangePager();
    if (self)
        emit SignalShowPage(uiPage);
}

void PagerCtrl::stepCell(int iStep)
{
    const int iTarget = m_pForm->m_pPageBtn->GetCurIndex() + iStep;
    if (iTarget >= 0)
        m_pForm->m_pPageBtn->SetCurIndex(iTarget);
}

// A cell without a page of the count was made current: put the highlight back on the current page, quietly.
void PagerCtrl::restoreHighlight()
{
    if (!isPage(m_uiCurPage))
        return;
    const QSignalBlocker blocker(m_pForm->m_pPageBtn);
    m_pForm->m_pPageBtn->SetCurIndex(detail::pagerCells(m_uiPageCount, m_uiCurPage).iCurrent);
}

} // namespace vorel
