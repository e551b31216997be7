/*
 * Pairs a filter field with a square search button and puts both behind one widget's functions and
 * signals. The form struct builds the child widgets and keeps plain pointers to them, while Qt's
 * parent relation owns them. Pressing Return in the field and clicking the button both end in
 * SignalSearch; filter changes are passed on through SignalFilterChanged.
 */
#include <vorel/Common/RegExpValidator.h>
#include <vorel/Controls/FilterLineEdit.h>
#include <vorel/Controls/PushButton.h>
#include <vorel/Controls/SearchLineEdit.h>

#include <QApplication>
#include <QGridLayout>

namespace vorel {
namespace detail {

/// The search box's form: a filter field and a square button in one grid row.
struct SearchLineEditForm
{
    explicit SearchLineEditForm(QWidget *pForm);

    QGridLayout *pGridLayout = nullptr;
    FilterLineEdit *pFilterLineEdit = nullptr;
    PushButton *pSearchBtn = nullptr;
};

SearchLineEditForm::SearchLineEditForm(QWidget *pForm)
{
    // Serves as the fixed height of the form and the width of the button, which makes the button
    // square.
    constexpr int iRowHeight = 23;
    if (pForm->objectName().isEmpty())
        pForm->setObjectName("SearchLineEditUi");
    pForm->resize(311, iRowHeight);
    pForm->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pForm->setMinimumSize(0, iRowHeight);
    pForm->setMaximumSize(QWIDGETSIZE_MAX, iRowHeight);
    // The translation context is this literal name, while tr() in SearchLineEdit looks under the
    // class name.
    pForm->setWindowTitle(QCoreApplication::translate("SearchLineEditUi", "Form"));

    pGridLayout = new QGridLayout(pForm);
    pGridLayout->setSpacing(0);
    pGridLayout->setContentsMargins(0, 0, 0, 0);
    pGridLayout->setObjectName("gridLayout");

    pFilterLineEdit = new FilterLineEdit(pForm);
    pFilterLineEdit->setObjectName("m_pFilterLineEdit");
    pFilterLineEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pGridLayout->addWidget(pFilterLineEdit, 0, 0);

    pSearchBtn = new PushButton(pForm);
    pSearchBtn->setObjectName("m_pSearchBtn");
    pSearchBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    pSearchBtn->setMinimumSize(iRowHeight, 0);
    pSearchBtn->setMaximumSize(iRowHeight, QWIDGETSIZE_MAX);
    pSearchBtn->setIconSize({iRowHeight, iRowHeight});
    pGridLayout->addWidget(pSearchBtn, 0, 1);

    // Matches slots by the children's object names, so it has to follow the setObjectName() calls.
    QMetaObject::connectSlotsByName(pForm);
}

} // namespace detail

// The form is built in the initializer list after the QWidget base, which is then ready to take
// children.
SearchLineEdit::SearchLineEdit(QWidget *parent)
    : QWidget(parent)
    , m_pForm(std::make_unique<detail::SearchLineEditForm>(this))
{
    m_pForm->pFilterLineEdit->setPlaceholderText(tr("Search..."));
    connect(m_pForm->pFilterLineEdit, &FilterLineEdit::SignalFilterChanged, this, &SearchLineEdit::SignalFilterChanged);
    connect(m_pForm->pFilterLineEdit, &QLineEdit::returnPressed, this, &SearchLineEdit::SignalSearch);
    connect(m_pForm->pSearchBtn, &QPushButton::clicked, this, &SearchLineEdit::SignalSearch);
}

SearchLineEdit::~SearchLineEdit() = default;

void SearchLineEdit::SetPlaceholderText(const QString &strText)
{
    m_pForm->pFilterLineEdit->setPlaceholderText(strText);
}

QString SearchLineEdit::GetCurrentFilterText() const
{
    return m_pForm->pFilterLineEdit->text();
}

void SearchLineEdit::SetFocusToLineEdit()
{
    m_pForm->pFilterLineEdit->setFocus();
}

bool SearchLineEdit::LineEditHasFocus() const
{
    return m_pForm->pFilterLineEdit->hasFocus();
}

void SearchLineEdit::SetFocusToButton()
{
    m_pForm->pSearchBtn->setFocus();
}

void SearchLineEdit::SetSelectContent(int iStart, int iLength)
{
    // A negative length selects to the left of iStart.
    m_pForm->pFilterLineEdit->setSelection(iStart, iLength);
}

void SearchLineEdit::SetTooltipToLineEdit(const QString &strTip)
{
    m_pForm->pFilterLineEdit->setToolTip(strTip);
}

void SearchLineEdit::SetMaxLineEditLength(int iMaxLength, QObject *pOwner)
{
    // The length is limited through a validator, which takes the place of any earlier one in the
    // field. QLineEdit does not own its validator, so its lifetime does not follow the field's.
    m_pForm->pFilterLineEdit->setValidator(new RegExpValidator(iMaxLength, pOwner));
}

void SearchLineEdit::ClearFilterText()
{
    m_pForm->pFilterLineEdit->clear();
}

} // namespace vorel
