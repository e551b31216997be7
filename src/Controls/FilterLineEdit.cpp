#include <vorel/Controls/FilterLineEdit.h>

#include <QIcon>

namespace vorel {

FilterLineEdit::FilterLineEdit(QWidget *parent)
    : FancyLineEdit(parent)
    , m_strLastFilter(text())
{
    const QIcon clearIcon = QIcon::fromTheme("edit-clear", QIcon(":/vorel/LineEdit/Images/LineEdit/EditClear.png"));
    SetButtonPixmap(Right, clearIcon.pixmap(16, QIcon::Normal, QIcon::Off));
    SetButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    SetButtonToolTip(Right, tr("Clear Text"));
    SetAutoHideButton(Right, true);
    connect(this, &FancyLineEdit::SignalRightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &FilterLineEdit::OnTextChanged);
}

void FilterLineEdit::OnTextChanged()
{
    if (text() == m_strLastFilter)
        return;
    m_strLastFilter = text();
    emit SignalFilterChanged(m_strLastFilter);
}

} // namespace vorel
