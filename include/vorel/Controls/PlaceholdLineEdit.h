#pragma once

#include <vorel/Controls/LineEdit.h>

namespace vorel {

/// A field whose tool tip follows its focus: the placeholder text while it is empty and unfocused, the focus tool
/// tip while it has the focus or holds text.
class HALVEX_EXPORT PlaceholdLineEdit : public LineEdit
{
    Q_OBJECT

public:
    explicit PlaceholdLineEdit(QWidget *parent = nullptr);

    /// The tool tip to show while focused. The current tool tip changes at the next focus-in only.
    void SetToolTips(const QString &strToolTip);
    /// Hides QLineEdit::setPlaceholderText(): also makes the text the tool tip.
    void setPlaceholderText(const QString &strText);

protected:
    void focusInEvent(QFocusEvent *pEvent) override;
    void focusOutEvent(QFocusEvent *pEvent) override;

private:
    QString m_strFocusToolTip;
};

} // namespace vorel
