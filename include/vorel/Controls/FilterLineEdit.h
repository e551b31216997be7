#pragma once

#include <vorel/Controls/FancyLineEdit.h>

namespace vorel {

/// A filter field: a vorel::FancyLineEdit with a clear button on the right, shown only while there is text, and
/// the placeholder "Filter".
///
/// The clear icon is the theme's "edit-clear", else the resource ":/vorel/LineEdit/Images/LineEdit/EditClear.png"
/// that the host provides.
class HALVEX_EXPORT FilterLineEdit : public FancyLineEdit
{
    Q_OBJECT

public:
    explicit FilterLineEdit(QWidget *parent = nullptr);

Q_SIGNALS:
    /// Whenever the text differs from the one last reported, by typing, clearing or setText().
    void SignalFilterChanged(const QString &strFilter);

private Q_SLOTS:
    void OnTextChanged();

private:
    QString m_strLastFilter;
};

} // namespace vorel
