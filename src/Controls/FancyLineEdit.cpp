#include "Common/LogicalSize.h"
#include "Controls/FancyLineEditPrivate.h"

#include <vorel/Controls/IconButton.h>

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QStyle>

namespace vorel {
namespace {

// Hosts connect by string and may queue: the signal spells the type without its namespace.
[[maybe_unused]] const int g_iSideType = qRegisterMetaType<FancyLineEdit::Side>("FancyLineEdit::Side");

// Room beside a side pixmap, and the least room that the Oxygen style needs for its rounded frame.
constexpr int pixmapPadding = 8;
constexpr int oxygenMargin = 24;

} // namespace

FancyLineEditPrivate::FancyLineEditPrivate(FancyLineEdit *pLineEdit)
    : QObject(pLineEdit)
    , m_pLineEdit(pLineEdit)
{
    for (IconButton *&pButton : m_iconButtons) {
        pButton = new IconButton(pLineEdit);
        pButton->setCursor(Qt::ArrowCursor);
        pButton->installEventFilter(this);
        pButton->hide();
        pButton->SetOpenAnimation(false);
    }
}

int FancyLineEditPrivate::sideOf(const QObject *pButton) const
{
    for (int i = 0; i < 2; ++i) {
        if (m_iconButtons[i] == pButton)
            return i;
    }
    return -1;
}

bool FancyLineEditPrivate::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    const int iSide = sideOf(pWatched);
    if (iSide < 0 || pEvent->type() != QEvent::FocusIn || !m_menuTabFocusTriggers[iSide] || !m_menus[iSide])
        return QObject::eventFilter(pWatched, pEvent);
    m_pLineEdit->setFocus();
    IconButton *pButton = m_iconButtons[iSide];
    m_menus[iSide]->exec(pButton->mapToGlobal(pButton->rect().center()));
    return true;
}

FancyLineEdit::FancyLineEdit(QWidget *parent)
    : LineEdit(parent)
    , d(new FancyLineEditPrivate(this))
{
    ensurePolished();
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &FancyLineEdit::OnCheckButtons);
    for (IconButton *pButton : d->m_iconButtons)
        connect(pButton, &QAbstractButton::clicked, this, &FancyLineEdit::OnIconClicked);
}

FancyLineEdit::~FancyLineEdit() = default;

void FancyLineEdit::SetButtonPixmap(Side side, const QPixmap &pixmap)
{
    if (!FancyLineEditPrivate::isSide(side))
        return;
    d->m_iconButtons[side]->SetPixmap(pixmap);
    d->m_iconButtons[side]->update();
    UpdateMargins();
    UpdateButtonPositions();
    update();
}

QPixmap FancyLineEdit::ButtonPixmap(Side side) const
{
    return FancyLineEditPrivate::isSide(side) ? d->m_iconButtons[side]->GetPixmap() : QPixmap();
}

void FancyLineEdit::SetButtonVisible(Side side, bool bVisible)
{
    if (!FancyLineEditPrivate::isSide(side))
        return;
    d->m_iconButtons[side]->setVisible(bVisible);
    d->m_iconEnabled[side] = bVisible;
    UpdateMargins();
}

bool FancyLineEdit::IsButtonVisible(Side side) const
{
    return FancyLineEditPrivate::isSide(side) && d->m_iconEnabled[side];
}

void FancyLineEdit::SetButtonMenu(Side side, QMenu *pMenu)
{
    if (!FancyLineEditPrivate::isSide(side))
        return;
    d->m_menus[side] = pMenu;
    d->m_iconButtons[side]->SetIconOpacity(1.0);
    d->m_iconButtons[side]->update();
}

QMenu *FancyLineEdit::ButtonMenu(Side side) const
{
    return FancyLineEditPrivate::isSide(side) ? d->m_menus[side].data() : nullptr;
}

void FancyLineEdit::SetMenuTabFocusTrigger(Side side, bool bTrigger)
{
    if (!FancyLineEditPrivate::isSide(side) || d->m_menuTabFocusTriggers[side] == bTrigger)
        return;
    d->m_menuTabFocusTriggers[side] = bTrigger;
    d->m_iconButtons[side]->setFocusPolicy(bTrigger ? Qt::TabFocus : Qt::NoFocus);
}

bool FancyLineEdit::HasMenuTabFocusTrigger(Side side) const
{
    return FancyLineEditPrivate::isSide(side) && d->m_menuTabFocusTriggers[side];
}

void FancyLineEdit::SetAutoHideButton(Side side, bool bAutoHide)
{
    if (!FancyLineEditPrivate::isSide(side))
        return;
    IconButton *pButton = d->m_iconButtons[side];
    pButton->SetOpenAnimation(bAutoHide);
    pButton->SetIconOpacity(!bAutoHide || !text().isEmpty() ? 1.0 : 0.0);
    pButton->update();
    if (bAutoHide)
        pButton->setToolTip(QString());
    UpdateMargins();
}

bool FancyLineEdit::HasAutoHideButton(Side side) const
{
    return FancyLineEditPrivate::isSide(side) && d->m_iconButtons[side]->IsOpenAnimation();
}

void FancyLineEdit::SetButtonToolTip(Side side, const QString &strTip)
{
    if (!FancyLineEditPrivate::isSide(side))
        return;
    d->m_iconButtons[side]->setToolTip(strTip);
    m_strButtonToolTip = strTip;
}

void FancyLineEdit::SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy)
{
    if (FancyLineEditPrivate::isSide(side))
        d->m_iconButtons[side]->setFocusPolicy(policy);
}

void FancyLineEdit::UpdateMargins()
{
    const bool bLeftToRight = layoutDirection() == Qt::LeftToRight;
    const Side visualLeft = bLeftToRight ? Left : Right;
    const Side visualRight = bLeftToRight ? Right : Left;
    const bool bOxygen = style()->inherits("OxygenStyle");
    const auto room = [&](Side side) {
        const int iRoom = detail::logicalSize(d->m_iconButtons[side]->GetPixmap()).width() + pixmapPadding;
        return bOxygen ? qMax(iRoom, oxygenMargin) : iRoom;
    };

    const int iLeft = d->m_iconEnabled[visualLeft] ? room(visualLeft) : 0;
    int iRight = d->m_iconEnabled[visualRight] ? room(visualRight) : 0;
    if (d->m_iconButtons[visualRight]->IsOpenAnimation() && text().isEmpty())
        iRight = 0;
    setTextMargins(iLeft, 0, iRight, 0);
    UpdateButtonPositions();
}

void FancyLineEdit::UpdateButtonPositions()
{
    const QMargins margins = textMargins();
    const bool bLeftToRight = layoutDirection() == Qt::LeftToRight;
    for (int i = 0; i < 2; ++i) {
        const bool bOnTheRight = (i == Right) == bLeftToRight;
        const int iWidth = (bOnTheRight ? margins.right() : margins.left()) + 4;
        d->m_iconButtons[i]->setGeometry(bOnTheRight ? width() - iWidth : 0, 0, iWidth, height());
    }
}

void FancyLineEdit::resizeEvent(QResizeEvent *)
{
    UpdateButtonPositions();
}

void FancyLineEdit::OnCheckButtons(QString strText)
{
    // Only a change between empty and not empty fades the auto-hide buttons.
    if (m_strOldText.isEmpty() || strText.isEmpty()) {
        const bool bShow = !strText.isEmpty();
        for (IconButton *pButton : d->m_iconButtons) {
            if (!pButton->IsOpenAnimation())
                continue;
            pButton->AnimateShow(bShow);
            pButton->setToolTip(bShow ? m_strButtonToolTip : QString());
        }
        m_strOldText = strText;
    }
    UpdateMargins();
}

void FancyLineEdit::OnIconClicked()
{
    const int iSide = d->sideOf(sender());
    if (iSide < 0)
        return;
    if (QMenu *pMenu = d->m_menus[iSide]) {
        pMenu->exec(QCursor::pos());
        return;
    }
    const QPointer<FancyLineEdit> pAlive(this);
    const auto side = Side(iSide);
    emit SignalButtonClicked(side);
    if (!pAlive)
        return;
    if (side == Left)
        emit SignalLeftButtonClicked();
    else
        emit SignalRightButtonClicked();
}

} // namespace vorel
