#include <vorel/ItemViews/PageInfo.h>

#include <vorel/Controls/PushButton.h>
#include <vorel/Controls/SelfDrawnButton.h>

#include <QHBoxLayout>
#include <QPointer>

#include <algorithm>

namespace vorel {

namespace {

constexpr uint kBlock = 10;
constexpr int kBarHeight = 22;

} // namespace

PageInfo::PageInfo(QWidget *parent)
    : QFrame(parent)
    , m_pPageButton(new SelfDrawnButton(int(kBlock), this, SelfDrawnButton::DrawCurrent))
    , m_pBtnPrevious(new PushButton(this))
    , m_pBtnNext(new PushButton(this))
    , m_pLayout(new QHBoxLayout(this))
    , m_pSpacer(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum))
{
    m_pLayout->setContentsMargins(0, 2, 0, 2);
    m_pLayout->addItem(m_pSpacer);
    m_pLayout->addWidget(m_pBtnPrevious);
    m_pLayout->addWidget(m_pPageButton);
    m_pLayout->addWidget(m_pBtnNext);

    m_pBtnPrevious->setFixedHeight(kBarHeight);
    m_pBtnPrevious->setText(tr("Previous"));
    m_pPageButton->setFixedHeight(kBarHeight);
    QStringList texts;
    for (uint ui = 0; ui < kBlock; ++ui)
        texts << QString::number(ui);
    m_pPageButton->SetTextList(texts);
    m_pBtnNext->setFixedHeight(kBarHeight);
    m_pBtnNext->setText(tr("Next"));

    resize(464, 32);
    HideAllPage();

    connect(m_pBtnPrevious, &QPushButton::clicked, this, &PageInfo::OnClickedPrior);
    connect(m_pPageButton, &SelfDrawnButton::SignalCurChanged, this, &PageInfo::OnClickPage);
    connect(m_pBtnNext, &QPushButton::clicked, this, &PageInfo::OnClickedNext);
}

PageInfo::~PageInfo() = default;

void PageInfo::SetPageInfo(uint uiPageCount)
{
    if (uiPageCount == m_uiPageCount)
        return;
    m_uiPageCount = uiPageCount;
    m_pPageButton->SetCurShowCount(int(std::min(uiPageCount, kBlock)));
}

void PageInfo::ShowSelectedPage(uint uiPage)
{
    if (uiPage == 0 || m_uiPageCount == 0) {
        HideAllPage();
        return;
    }
    const uint uiShown = std::min(uiPage, m_uiPageCount);
    const uint uiBlock = (uiShown - 1) / kBlock;
    const uint uiLastBlock = (m_uiPageCount - 1) / kBlock;
    m_pPageButton->hide();
    showButtons(uiBlock > 0, false, uiBlock < uiLastBlock);

    QStringList texts;
    const uint uiFirst = uiBlock * kBlock + 1;
    const uint uiLast = std::min(uiFirst + kBlock - 1, m_uiPageCount);
    for (uint ui = uiFirst; ui <= uiLast; ++ui)
        texts << QString::number(ui);
    m_iCurCell = int(uiShown - uiFirst);

    // Moving the current cell counts as a click, and its handler reports the page: the host may delete us there.
    const QPointer<PageInfo> self(this);
    m_pPageButton->SetCurShowCount(texts.size());
    m_pPageButton->SetTextList(texts);
    m_pPageButton->SetCurIndex(m_iCurCell);
    if (!self)
        return;
    m_pPageButton->show();
    m_uiCurPage = m_pPageButton->GetCurSelText().toUInt();
    emit SignalShowPage(uiShown);
}

void PageInfo::HideAllPage()
{
    showButtons(false, false, false);
}

void PageInfo::OnClickPage()
{
    const uint uiPage = m_pPageButton->GetCurSelText().toUInt();
    if (uiPage == m_uiCurPage || uiPage == 0 || uiPage > m_uiPageCount)
        return;
    m_uiCurPage = uiPage;
    m_iCurCell = m_pPageButton->GetCurIndex();
    emit SignalShowPage(uiPage);
}

void PageInfo::OnClickedNext()
{
    ShowSelectedPage((m_uiCurPage - 1) / kBlock * kBlock + kBlock + 1);
}

void PageInfo::OnClickedPrior()
{
    ShowSelectedPage((m_uiCurPage - 1) / kBlock * kBlock + 1 - kBlock);
}

void PageInfo::showButtons(bool bPrevious, bool bCells, bool bNext)
{
    m_pBtnPrevious->setVisible(bPrevious);
    m_pPageButton->setVisible(bCells);
    m_pBtnNext->setVisible(bNext);
}

} // namespace vorel
