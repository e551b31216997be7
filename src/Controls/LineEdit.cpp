/*
 * Line edits that report a click, the focus and the finished text as signals, with a password
 * variant and one whose tool tip changes with the focus. Clipboard keys are stopped in two places:
 * LineEdit::event() drops them if m_bAutoRejectClip is set and the echo mode is Password, and the
 * password variant drops them in its keyPressEvent().
 */
#include <vorel/Controls/LineEdit.h>
#include <vorel/Controls/LineEditInterger.h>
#include <vorel/Controls/PasswordLineEdit.h>
#include <vorel/Controls/PlaceholdLineEdit.h>

#include <QKeyEvent>

namespace vorel {
namespace {

bool isClipboardKey(const QKeyEvent *pEvent)
{
    return pEvent->matches(QKeySequence::Paste) || pEvent->matches(QKeySequence::Copy)
           || pEvent->matches(QKeySequence::Cut);
}

// LineEdit::event() may cast to QKeyEvent only for these types, so it makes this test before
// isClipboardKey().
bool isKeyEvent(const QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

} // namespace

LineEdit::LineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &LineEdit::OnEditingFinished);
}

LineEdit::~LineEdit() = default;

bool LineEdit::event(QEvent *pEvent)
{
    if (m_bAutoRejectClip && echoMode() == QLineEdit::Password && isKeyEvent(pEvent)
        && isClipboardKey(static_cast<QKeyEvent *>(pEvent))) {
        // An accepted shortcut override keeps the key from a shortcut of the window, such as a Paste action.
        pEvent->accept();
        return true;
    }
    return QLineEdit::event(pEvent);
}

void LineEdit::mousePressEvent(QMouseEvent *pEvent)
{
    QLineEdit::mousePressEvent(pEvent);
    // Comes after the base class has moved the cursor, so the position is that of the click.
    emit SignalCursorPosition(cursorPosition());
}

void LineEdit::focusInEvent(QFocusEvent *pEvent)
{
    QLineEdit::focusInEvent(pEvent);
    emit SignalFocusIn();
}

void LineEdit::OnEditingFinished()
{
    emit SignalEditingFinished(text());
}

PasswordLineEdit::PasswordLineEdit(QWidget *parent)
    : LineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    // The context menu offers Copy and Paste without any key event, so the key filters would not
    // stop it.
    setContextMenuPolicy(Qt::NoContextMenu);
}

// Depends on neither m_bAutoRejectClip nor the echo mode, unlike the test in LineEdit::event().
void PasswordLineEdit::keyPressEvent(QKeyEvent *pEvent)
{
    if (!isClipboardKey(pEvent))
        LineEdit::keyPressEvent(pEvent);
}

PlaceholdLineEdit::PlaceholdLineEdit(QWidget *parent)
    : LineEdit(parent)
{}

void PlaceholdLineEdit::SetToolTips(const QString &strToolTip)
{
    m_strFocusToolTip = strToolTip;
}

void PlaceholdLineEdit::setPlaceholderText(const QString &strText)
{
    setToolTip(strText);
    QLineEdit::setPlaceholderText(strText);
}

void PlaceholdLineEdit::focusInEvent(QFocusEvent *pEvent)
{
    setToolTip(m_strFocusToolTip);
    LineEdit::focusInEvent(pEvent);
}

void PlaceholdLineEdit::focusOutEvent(QFocusEvent *pEvent)
{
    // With text in the field, or without a placeholder, the tool tip set for the focus stays.
    if (text().isEmpty() && !placeholderText().isEmpty())
        setToolTip(placeholderText());
    LineEdit::focusOutEvent(pEvent);
}

LineEditInterger::LineEditInterger(QWidget *parent)
    : QSpinBox(parent)
{}

} // namespace vorel
