#pragma once

#include <vorel/Export.h>

#include <QWidget>

#include <memory>

namespace vorel {

namespace detail {
struct SearchLineEditForm;
}

/// A one-row search box, 23 pixels high: a vorel::FilterLineEdit "m_pFilterLineEdit" with the placeholder
/// "Search..." and a square search button "m_pSearchBtn", whose icon comes from the host's style sheet.
///
/// It reports every new filter text, and a search request on Return in the field or a click on the button. The
/// widget is named "SearchLineEditUi" unless it was named before.
class HALVEX_EXPORT SearchLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit SearchLineEdit(QWidget *parent = nullptr);
    ~SearchLineEdit() override;

    void SetPlaceholderText(const QString &strText);
    QString GetCurrentFilterText() const;

    void SetFocusToLineEdit();
    bool LineEditHasFocus() const;
    void SetFocusToButton();

    /// Selects iLength characters from iStart, as QLineEdit::setSelection().
    void SetSelectContent(int iStart, int iLength);
    void SetTooltipToLineEdit(const QString &strTip);

    /// Limits the text to iMaxLength bytes in the GUI text codec. The validator belongs to pOwner, which decides
    /// how long it lives; a validator installed before is left to its own owner.
    void SetMaxLineEditLength(int iMaxLength, QObject *pOwner);

    /// Empties the field; a text that was not empty is reported as an empty filter.
    void ClearFilterText();

Q_SIGNALS:
    /// Whenever the filter text differs from the one last reported, programmatic changes included.
    void SignalFilterChanged(const QString &strFilter);
    void SignalSearch();

private:
    std::unique_ptr<detail::SearchLineEditForm> m_pForm;
};

} // namespace vorel
