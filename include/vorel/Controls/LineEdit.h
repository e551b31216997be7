#pragma once

#include <vorel/Export.h>

#include <QLineEdit>

namespace vorel {

/// The line edit that the library's text fields derive from.
///
/// It reports the finished text, where a click put the cursor and the focus coming in. In QLineEdit::Password
/// mode it refuses the paste, copy and cut key sequences, so a password can neither be copied out nor pasted in;
/// setAutoRejectClip(false) lets them through. The text is the user property, as in QLineEdit, so item
/// delegates read and write it.
class HALVEX_EXPORT LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LineEdit(QWidget *parent = nullptr);
    ~LineEdit() override;

    /// Whether clipboard key sequences are refused in password mode. On by default.
    bool autoRejectClip() const { return m_bAutoRejectClip; }
    void setAutoRejectClip(bool bReject) { m_bAutoRejectClip = bReject; }

Q_SIGNALS:
    /// After editingFinished(), with the text.
    void SignalEditingFinished(const QString &strText);
    /// After each mouse press, with the cursor position that the press gave.
    void SignalCursorPosition(int iPosition);
    /// After each focus-in.
    void SignalFocusIn();

protected:
    bool event(QEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;

private Q_SLOTS:
    void OnEditingFinished();

private:
    bool m_bAutoRejectClip = true;
};

} // namespace vorel
