#pragma once

#include <vorel/Dialogs/BaseDialog.h>

namespace vorel {

class LineEdit;

/// The modal dialog in which the operator names a tag set on a playback time line.
///
/// The host fills in the tag's time (shown read-only, any text) and its current name, runs the dialog and
/// reads the outcome from the signals. Confirm with a name that, trimmed, differs from the one set emits
/// SignalSaveInput(); Confirm with a blank name keeps the dialog open and says so in a tool tip. Every close,
/// confirmed or not, emits SignalClosed() last. Names are limited to 40 bytes in the GUI text codec: a
/// character that would exceed that is refused as it is typed. A longer name set with SetInputText() is shown
/// whole.
///
/// The form's texts are translated in the context "vorel::TagEditDialog". A slot connected to either signal may
/// delete the dialog.
class HALVEX_EXPORT TagEditDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit TagEditDialog(QWidget *parent = nullptr);
    ~TagEditDialog() override;

    void SetTagTime(const QString &time);
    /// The name shown for editing, and the one that a confirmed name is compared with.
    void SetInputText(const QString &name);

Q_SIGNALS:
    /// The time text and the trimmed new name, on Confirm.
    void SignalSaveInput(QString strTime, QString strTagName);
    void SignalClosed();

public Q_SLOTS:
    /// Refuses an accept with a blank name; otherwise signals and closes with the result.
    void done(int result) override;

private:
    QString m_strInputText;
    LineEdit *m_pTagTimeEdit = nullptr;
    LineEdit *m_pTagNameEdit = nullptr;
};

} // namespace vorel
