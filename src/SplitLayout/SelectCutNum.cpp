/*
 * Offers window layouts in a popup of buttons and emits SignalClickedBtn with the layout type of
 * the one clicked. The constructor makes the buttons, then gives them icons, then places them in a
 * grid; it sets no button texts, so UpdateBtnText has to run before counts and names appear.
 * Window counts, custom names and the set of existing custom layouts come from m_pLayoutMgr, which
 * may be null. Custom buttons are made up front and then shown, hidden and moved as layouts come
 * and go.
 */
#include <vorel/SplitLayout/SelectCutNum.h>

#include <vorel/Common/Paths.h>
#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include "Common/LiteralText.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace vorel {

namespace {

// One fixed button with its grid cell. Place and array order are independent: type 4 comes before
// type 5 in the table but sits right of it, in column 4 against 3.
struct TypeButton
{
    int iType;
    const char *szIcon;
    int iRow;
    int iColumn;
};

// The standard buttons, then the wide-screen ones, in the order in which the picker offers them. The last number
// of each icon name is the window count that the icon depicts.
const TypeButton g_typeButtons[] = {
    {1, "Cut_1_1.png", 1, 0},      {2, "Cut_2_4.png", 1, 1},      {3, "Cut_3_6.png", 1, 2},
    {4, "Cut_3_9.png", 1, 4},      {5, "Cut_4_8.png", 1, 3},      {7, "Cut_4_13.png", 1, 5},
    {8, "Cut_4_16.png", 2, 0},     {15, "Cut_5_25.png", 2, 1},    {16, "Cut_7_32.png", 2, 2},
    {18, "Cut_6_36.png", 2, 3},    {17, "Cut_8_64.png", 2, 4},    {100, "Cut_3_4_4.png", 4, 0},
    {101, "Cut_3_4_6.png", 4, 1},  {102, "Cut_3_4_9.png", 4, 3},  {103, "Cut_3_4_12.png", 4, 4},
    {104, "Cut_6_8_7.png", 4, 2},  {105, "Cut_6_8_16.png", 4, 5}, {106, "Cut_6_8_24.png", 5, 0},
    {107, "Cut_6_8_36.png", 5, 1}, {108, "Cut_6_8_48.png", 5, 2},
};

// Rows 0, 3 and 6 hold labels across six columns; standard buttons use rows 1 and 2, wide ones
// rows 4 and 5, and row 7 starts with Edit, followed by the custom buttons.
constexpr int kColumns = 6;
constexpr int kStandardLabelRow = 0;
constexpr int kWideLabelRow = 3;
constexpr int kCustomLabelRow = 6;
constexpr int kCustomRow = 7;
constexpr int kLabelHeight = 30;
constexpr int kMargin = 3;
const char *const kEditIcon = "UserEdit.png";
const char *const kCustomIcon = "UserDefined.png";
const char *const kCustomLayoutFile = "WidgetLayout/CustomWidgetLayout.xml";

// The texts are marked where they are used, so that lupdate files them under the same context.
QString translated(const char *szText)
{
    return QCoreApplication::translate("SelectCutNum", szText);
}

QLabel *makeLabel(const QString &strText, const char *szName, QWidget *pParent)
{
    auto *pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(szName);
    pLabel->setFixedHeight(kLabelHeight);
    return pLabel;
}

} // namespace

SelectCutNum::SelectCutNum(WidgetLayoutMgr *pLayoutMgr, QWidget *parent)
    : QFrame(parent)
    , m_pLayoutMgr(pLayoutMgr)
{
    m_pStanderdLabel =
        makeLabel(translated(QT_TRANSLATE_NOOP("SelectCutNum", "Standard Screen Layout:")), "m_pStanderdLabel", this);
    m_pWideLabel =
        makeLabel(translated(QT_TRANSLATE_NOOP("SelectCutNum", "Wide Screen Layout:")), "m_pWideLabel", this);
    m_pCustomLabel =
        makeLabel(translated(QT_TRANSLATE_NOOP("SelectCutNum", "Custom Screen Layout")) + ':', "m_pCustomLabel", this);
    m_pEditBtn = new QToolButton(this);
    for (const TypeButton &button : g_typeButtons) {
        auto *pButton = new QToolButton(this);
        // The map finds the type of a clicked button, the list keeps the table's order. Entry i of
        // m_typeBtns must stay the button of g_typeButtons[i], since icons and cells are assigned
        // by that index.
        m_btnTypes.insert(pButton, SplitType(button.iType));
        m_typeBtns << pButton;
        connect(pButton, &QToolButton::clicked, this, &SelectCutNum::OnBtnClicked);
    }
    for (int iType = struSplitTypeData::FirstConfigurableCustom; iType <= struSplitTypeData::LastConfigurableCustom;
         ++iType) {
        auto *pButton = new QToolButton(this);
        m_customBtns.insert(SplitType(iType), pButton);
        connect(pButton, &QToolButton::clicked, this, &SelectCutNum::OnBtnClicked);
    }
    connect(m_pEditBtn, &QToolButton::clicked, this, &SelectCutNum::SignalClickedEditCustomBtn);
    m_pLayout = new QGridLayout(this);

    // Qt::Popup makes the frame a window of its own, so geometry() is in screen coordinates;
    // IsMouseIn and event() depend on that.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    SetBtnIcon();
    LayoutBtn();
}

SelectCutNum::~SelectCutNum() = default;

void SelectCutNum::UpdateBtnText()
{
    SetBtnText();
}

void SelectCutNum::SetMaxWndNum(int iMaxWndNum, bool bLimitCustomLayout)
{
    m_iMaxWndNum = iMaxWndNum;
    m_bLimitCustomLayout = bLimitCustomLayout;
    // A count equal to the maximum stays: with 9, a layout of 9 windows is offered and one of 16
    // is hidden. A type unknown to the manager counts 0.
    for (QToolButton *pButton : qAsConst(m_typeBtns)) {
        const int iCount = m_pLayoutMgr ? m_pLayoutMgr->GetWndCountByType(m_btnTypes.value(pButton)) : 0;
        pButton->setHidden(iCount > m_iMaxWndNum);
    }
    LayoutCustomLayoutBtn();
}

void SelectCutNum::UpdatetCustomLayoutBtns()
{
    // Names and visibility are read from the manager, so the file has to be loaded before the two
    // refresh steps.
    if (m_pLayoutMgr)
        m_pLayoutMgr->ReLoadCustomLayout(GetTargetPathFile(kCustomLayoutFile));
    SetCustomLayoutBtnText();
    LayoutCustomLayoutBtn();
}

void SelectCutNum::GetSupportSplitType(QVector<SplitType> &types)
{
    types.clear();
    for (QToolButton *pButton : qAsConst(m_typeBtns))
        types << m_btnTypes.value(pButton);
    for (auto it = m_customBtns.cbegin(); it != m_customBtns.cend(); ++it)
        types << it.key();
}

bool SelectCutNum::IsMouseIn()
{
    return geometry().contains(QCursor::pos());
}

void SelectCutNum::OnBtnClicked()
{
    // sender() is null when the slot is called directly; neither lookup then finds a type and
    // nothing is emitted.
    auto *pButton = qobject_cast<QToolButton *>(sender());
    const auto itType = m_btnTypes.constFind(pButton);
    if (itType != m_btnTypes.constEnd()) {
        Q_EMIT SignalClickedBtn(itType.value());
        return;
    }
    const SplitType customType = m_customBtns.key(pButton, struSplitTypeData::NoSplitType);
    if (customType != struSplitTypeData::NoSplitType)
        Q_EMIT SignalClickedBtn(customType);
}

bool SelectCutNum::event(QEvent *pEvent)
{
    if (pEvent->type() != QEvent::MouseButtonPress)
        return QFrame::event(pEvent);
    const auto *pPress = dynamic_cast<QMouseEvent *>(pEvent);
    if (pPress && !geometry().contains(pPress->globalPos())) {
        // Without this Qt could replay the press to the widget below, and a click on the button
        // that opened the popup would close it and open it again.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
    return true;
}

// Showing refreshes nothing; texts and visibility stay as the last update call left them.
void SelectCutNum::showEvent(QShowEvent *) {}

void SelectCutNum::SetBtnIcon()
{
    m_pStanderdLabel->setFixedHeight(kLabelHeight);
    m_pWideLabel->setFixedHeight(kLabelHeight);
    for (int i = 0; i < m_typeBtns.size(); ++i) {
        QToolButton *pButton = m_typeBtns.at(i);
        pButton->setIcon(QIcon(QString::fromLatin1(g_typeButtons[i].szIcon)));
        pButton->setIconSize(QSize(m_iBtnIconWidth, m_iBtnIconHeight));
        pButton->setFixedSize(m_iBtnWidth, m_iBtnHeight);
        pButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    SetCustomLayoutBtnIcon();
}

void SelectCutNum::SetCustomLayoutBtnIcon()
{
    m_pCustomLabel->setFixedHeight(kLabelHeight);
    m_pEditBtn->setIcon(QIcon(QString::fromLatin1(kEditIcon)));
    for (QToolButton *pButton : qAsConst(m_customBtns))
        pButton->setIcon(QIcon(QString::fromLatin1(kCustomIcon)));
    // The lambda captures nothing, which works as long as the sizes are static members.
    const auto shape = [](QToolButton *pButton) {
        pButton->setIconSize(QSize(m_iBtnIconWidth, m_iBtnIconHeight));
        pButton->setFixedSize(m_iBtnWidth, m_iCustomBtnHeight);
        pButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    };
    for (QToolButton *pButton : qAsConst(m_customBtns))
        shape(pButton);
    shape(m_pEditBtn);
}

void SelectCutNum::LayoutBtn()
{
    m_pLayout->addWidget(m_pStanderdLabel, kStandardLabelRow, 0, 1, kColumns);
    m_pLayout->addWidget(m_pWideLabel, kWideLabelRow, 0, 1, kColumns);
    for (int i = 0; i < m_typeBtns.size(); ++i)
        m_pLayout->addWidget(m_typeBtns.at(i), g_typeButtons[i].iRow, g_typeButtons[i].iColumn);
    LayoutCustomLayoutBtn();
    m_pLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(0);
}

void SelectCutNum::SetBtnText()
{
    for (QToolButton *pButton : qAsConst(m_typeBtns)) {
        const int iCount = m_pLayoutMgr ? m_pLayoutMgr->GetWndCountByType(m_btnTypes.value(pButton)) : 0;
        pButton->setText(QString::number(iCount));
    }
    SetCustomLayoutBtnText();
}

void SelectCutNum::SetCustomLayoutBtnText()
{
    m_pEditBtn->setText(translated(QT_TRANSLATE_NOOP("SelectCutNum", "Edit")));
    // QToolButton takes '&' in its text for a shortcut mark, so names pass through
    // literalMnemonicText first. Without a manager the text is made from an empty name.
    for (auto it = m_customBtns.cbegin(); it != m_customBtns.cend(); ++it)
        it.value()->setText(
            detail::literalMnemonicText(m_pLayoutMgr ? m_pLayoutMgr->GetLayoutNameByType(it.key()) : QString()));
}

// Shows custom buttons whose layout exists and, if the limit applies to them, fits m_iMaxWndNum.
// With a limit of 9 and layouts of 4, 16 and 9 windows, the second is hidden and the others take
// columns 1 and 2.
void SelectCutNum::LayoutCustomLayoutBtn()
{
    QVector<SplitType> existing;
    if (m_pLayoutMgr)
        m_pLayoutMgr->GetCustomLayoutType(existing);

    // Placed anew each time, so that the shown buttons close up behind the Edit button.
    for (auto it = m_customBtns.cbegin(); it != m_customBtns.cend(); ++it) {
        // Without a manager nothing exists, so the count is never asked for.
        const bool bHidden = !existing.contains(it.key())
                             || (m_bLimitCustomLayout && m_iMaxWndNum < m_pLayoutMgr->GetWndCountByType(it.key()));
        it.value()->setHidden(bHidden);
        m_pLayout->removeWidget(it.value());
    }
    m_pLayout->removeWidget(m_pCustomLabel);
    m_pLayout->removeWidget(m_pEditBtn);
    m_pLayout->addWidget(m_pCustomLabel, kCustomLabelRow, 0, 1, kColumns);
    m_pLayout->addWidget(m_pEditBtn, kCustomRow, 0);
    int iColumn = 1;
    for (SplitType type : qAsConst(existing)) {
        QToolButton *pButton = m_customBtns.value(type);
        // isHidden() and not isVisible(): while the popup is closed no button is visible, so none
        // would be placed.
        if (pButton && !pButton->isHidden())
            m_pLayout->addWidget(pButton, kCustomRow, iColumn++);
    }
}

} // namespace vorel
