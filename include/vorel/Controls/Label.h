#pragma once

#include <vorel/Export.h>

#include <QLabel>

namespace vorel {

/// A label that keeps its text and a trailing punctuation (a colon, say) apart and shows them joined.
///
/// Presses, double clicks and hovering are reported as signals before the label itself handles the event.
/// QLabel::setText() changes what is shown without changing the stored text.
class HALVEX_EXPORT Label : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString strText READ GetText WRITE SetText)
    Q_PROPERTY(QString strPunctuation READ GetPunctuation WRITE SetPunctuation)

public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);
    ~Label() override;

    QString GetText() const { return m_strText; }
    void SetText(const QString &text);
    QString GetPunctuation() const { return m_strPunctuation; }
    void SetPunctuation(const QString &punctuation);

Q_SIGNALS:
    /// The second press of a double click; the first one was reported by SignalMouseClicked().
    void SignalDoubleClicked();
    /// Any button was pressed.
    void SignalMouseClicked();
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent *pEvent) override;

private:
    void showJoined();

    QString m_strText;
    QString m_strPunctuation;
};

} // namespace vorel
