/*
 * Combines a radio button, a validating line edit and a label in one row, all three showing one
 * shared text. SetText is the single point through which that text passes: hosts call it directly,
 * and typing or a commit key in the edit reaches it through OnSetText. A click on the radio button
 * or focus entering the edit only announces the widget's id; the selected flag changes when
 * SetSelected is called. SetShowOption reduces the row to one of the children.
 */
#include <vorel/Controls/RadioEditComb.h>

#include <vorel/Common/ToolTip.h>
#include <vorel/Controls/Label.h>
#include <vorel/Controls/RadioButton.h>
#include <vorel/Controls/ValidateLineEdit.h>

#include "Common/LiteralText.h"
#include "Controls/StoredText.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>

namespace vorel {

namespace {

constexpr int kChildMinimumWidth = 90;
// Equals the two 5-pixel spacers that Init places at the ends of the row.
constexpr int kShownWidthShortfall = 10;

bool isCommitKey(const QEvent *pEvent)
{
    // The type is tested first because the cast to QKeyEvent holds only for key events.
    if (pEvent->type() != QEvent::KeyPress)
        return false;
    const int iKey = static_cast<const QKeyEvent *>(pEvent)->key();
    return iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Select;
}

// A lone auto-exclusive radio button refuses to be unchecked, so the exclusivity is lifted while it is set.
void setRadioChecked(QRadioButton *pButton, bool bChecked)
{
    const bool bExclusive = pButton->autoExclusive();
    pButton->setAutoExclusive(false);
    pButton->setChecked(bChecked);
    pButton->setAutoExclusive(bExclusive);
}

} // namespace

RadioButton::RadioButton(QWidget *parent)
    : QRadioButton(parent)
{}

RadioButton::RadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{}

RadioButton::~RadioButton() = default;

RadioEditComb::RadioEditComb(QWidget *parent)
    : QFrame(parent)
{
    Init();
}

RadioEditComb::RadioEditComb(const QString &text, QWidget *parent)
    : QFrame(parent)
{
    Init();
    SetText(text);
}

RadioEditComb::~RadioEditComb() = default;

void RadioEditComb::Init()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pRadioButton = new RadioButton(this);
    m_pRadioButton->setMinimumWidth(kChildMinimumWidth);
    m_pLayout->addWidget(m_pRadioButton, 0);
    connect(m_pRadioButton, &QAbstractButton::clicked, this, &RadioEditComb::OnSetSelected);

    m_pLineEdit = new ValidateLineEdit(this);
    m_pLineEdit->setMinimumWidth(kChildMinimumWidth);
    // Lets eventFilter() see the edit's key presses before the edit handles them.
    m_pLineEdit->installEventFilter(this);
    m_pLayout->addWidget(m_pLineEdit, 0);
    connect(m_pLineEdit, &LineEdit::SignalFocusIn, this, &RadioEditComb::OnSetSelected);
    connect(m_pLineEdit, &ValidateLineEdit::SignalTextChanged, this, &RadioEditComb::OnSetText);

    m_pLabel = new Label(this);
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLabel->setMinimumWidth(kChildMinimumWidth);
    m_pLayout->addWidget(m_pLabel, 0);

    m_pLayout->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setLayout(m_pLayout);
}

// ShowAll has no single child and gives null, which callers must check.
QWidget *RadioEditComb::childFor(ShowOption option) const
{
    switch (option) {
    case ShowRadioButton:
        return m_pRadioButton;
    case ShowLineEdit:
        return m_pLineEdit;
    case ShowLabel:
        return m_pLabel;
    case ShowAll:
        break;
    }
    return nullptr;
}

void RadioEditComb::SetShowOption(ShowOption option)
{
    if (option == ShowAll || option == m_eShowOption)
        return;
    m_eShowOption = option;
    QWidget *pShown = childFor(option);
    if (!pShown)
        return;
    for (QWidget *pChild : {static_cast<QWidget *>(m_pRadioButton), static_cast<QWidget *>(m_pLineEdit),
                            static_cast<QWidget *>(m_pLabel)}) {
        if (pChild != pShown)
            pChild->hide();
    }
    pShown->show();
    // Replaces the minimum set in Init with one taken from the width at this moment: a widget 200
    // wide gives 190. Later resizes do not change it.
    pShown->setMinimumWidth(width() - kShownWidthShortfall);
}

void RadioEditComb::SetText(const QString &text)
{
    if (text == m_strText)
        return;
    // Stored before the children are touched, so that a change signal coming back from the edit
    // finds the text equal and stops at the check above.
    m_strText = text;
    // While the user types, the line edit already holds the text; setting it again would move the cursor.
    if (m_pLineEdit->text() != text)
        detail::setStoredText(m_pLineEdit, text);
    m_pLabel->SetText(text);
    // Qt button text treats an ampersand as a shortcut marker, so the text is converted first.
    m_pRadioButton->setText(detail::literalMnemonicText(text));
}

QString RadioEditComb::GetText()
{
    return m_strText;
}

void RadioEditComb::SetId(int id)
{
    m_iId = id;
}

int RadioEditComb::GetId() const
{
    return m_iId;
}

void RadioEditComb::SetSelected(bool bSelected, bool bChangeName)
{
    m_bSelected = bSelected;
    setRadioChecked(m_pRadioButton, bSelected);
    if (!bChangeName)
        return;
    setObjectName(bSelected ? QStringLiteral("SelectRadioEditComb") : QStringLiteral("RadioEditComb"));
    // The new object name picks other style sheet rules only once the style polishes the widget
    // again.
    style()->polish(this);
}

bool RadioEditComb::IsSelected() const
{
    return m_bSelected;
}

void RadioEditComb::ShowTooltip(const QString &text)
{
    ToolTip::ShowText(m_pLineEdit->mapToGlobal(QPoint(0, 0)), text, nullptr, QRect());
}

void RadioEditComb::SetFocus()
{
    if (QWidget *pChild = childFor(m_eShowOption))
        pChild->setFocus();
}

void RadioEditComb::SetValidator(const QValidator *pValidator)
{
    m_pLineEdit->setValidator(pValidator);
}

const QValidator *RadioEditComb::Validator() const
{
    return m_pLineEdit->validator();
}

// Leaves m_bSelected alone: the selection follows only if a receiver of the signal calls
// SetSelected().
void RadioEditComb::OnSetSelected()
{
    if (sender() == m_pRadioButton)
        m_pRadioButton->setChecked(true);
    emit SignalSelected(m_iId);
}

void RadioEditComb::OnSetText(QString strText)
{
    SetText(strText);
}

bool RadioEditComb::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->inherits("QLineEdit") && isCommitKey(event)) {
        OnSetText(static_cast<QLineEdit *>(watched)->text());
        // The key is consumed, so the edit itself does not see it and emits no returnPressed().
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace vorel
