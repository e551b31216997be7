/*
 * Puts a tool button and a line edit side by side in a frame of fixed height and passes their
 * click and text signals on as its own. setLayoutDirection() both fills the layout for the first
 * time and reorders it later.
 */
#include <vorel/Common/ShareTools.h>
#include <vorel/Controls/LineEdit.h>
#include <vorel/Controls/SearchEdit.h>
#include <vorel/Controls/ToolButton.h>

#include <QHBoxLayout>
#include <QResizeEvent>

namespace vorel {
namespace {

constexpr int frameHeight = 28;

// So that hosts may queue layoutDirectionChanged().
[[maybe_unused]] const int g_iDirectionType = qRegisterMetaType<Qt::LayoutDirection>("Qt::LayoutDirection");

} // namespace

SearchEdit::SearchEdit(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName("SearchEdit");
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setObjectName("horizontalLayout_vorelNM");
    m_pLayout->setContentsMargins(4, 0, 4, 0);
    m_pSearchButton = new ToolButton(this);
    m_pSearchButton->setObjectName("m_btnSerach_vorelNM");
    m_pLineEdit = new LineEdit(this);
    m_pLineEdit->setObjectName("m_lineEditSearchText_vorelNM");
    connect(m_pSearchButton, &QToolButton::clicked, this, &SearchEdit::signalButtonSearch);
    // QLineEdit sends this signal for typing and for setText() alike.
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &SearchEdit::textChanged);
    setMinimumHeight(frameHeight);
    setMaximumHeight(frameHeight);
    // Must come after both children exist, since it is what adds them to the layout.
    setLayoutDirection(Qt::LeftToRight);
}

SearchEdit::~SearchEdit()
{
    // Children deleted here leave the parent's child list, so the base destructor does not delete
    // them again.
    delete m_pSearchButton;
    delete m_pLineEdit;
    delete m_pLayout;
}

QString SearchEdit::text() const
{
    return m_pLineEdit->text();
}

void SearchEdit::setText(const QString &text)
{
    m_pLineEdit->setText(text);
}

QLineEdit *SearchEdit::lineEdit() const
{
    return m_pLineEdit;
}

QToolButton *SearchEdit::searchButton() const
{
    return m_pSearchButton;
}

// Hides the QWidget function of that name, which is not virtual; a call through a QWidget pointer
// does not reorder the row.
void SearchEdit::setLayoutDirection(Qt::LayoutDirection direction)
{
    m_eLayoutDirection = direction;
    ShareTools::clearLayout(m_pLayout);
    if (direction == Qt::RightToLeft) {
        m_pLayout->addWidget(m_pLineEdit);
        m_pLayout->addWidget(m_pSearchButton);
    } else {
        m_pLayout->addWidget(m_pSearchButton);
        m_pLayout->addWidget(m_pLineEdit);
    }
    emit layoutDirectionChanged(direction);
}

void SearchEdit::resizeEvent(QResizeEvent *pEvent)
{
    // At the height of 28 the button becomes a 26 by 26 square and the edit 26 high.
    const int iSide = pEvent->size().height() - 2;
    m_pSearchButton->setFixedSize(iSide, iSide);
    m_pLineEdit->setFixedHeight(iSide);
    QFrame::resizeEvent(pEvent);
}

} // namespace vorel
