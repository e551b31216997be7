#pragma once

#include <vorel/Export.h>

#include <QFrame>

class QHBoxLayout;
class QValidator;

namespace vorel {

class Label;
class RadioButton;
class ValidateLineEdit;

/// One selectable, nameable entry of a list of choices, shown as a radio button, a line edit in which the user
/// renames it, or a plain label, all three carrying the same text.
///
/// Until the first SetShowOption() all three children show side by side, each at least 90 px wide. A click on
/// the radio button checks it and emits SignalSelected(); the focus entering the line edit emits it too, but
/// leaves the radio button as it is. Neither changes IsSelected(): the receiver decides and calls
/// SetSelected(). Each text the line edit accepts while the user types, and the text present when Return, Enter
/// or Select is pressed in it, becomes the entry's text; those keys go no further, so a dialog's default
/// button stays untouched. The label and the radio button show the text literally: an ampersand in it is no
/// mnemonic.
///
/// Style sheets select the entry by the object names "SelectRadioEditComb" and "RadioEditComb", which
/// SetSelected() sets when asked to; a new entry has no object name.
class HALVEX_EXPORT RadioEditComb : public QFrame
{
    Q_OBJECT

public:
    enum ShowOption : int {
        ShowAll = 0,         ///< none chosen yet: all three children show
        ShowRadioButton = 1, ///< the radio button alone
        ShowLineEdit = 2,    ///< the line edit alone
        ShowLabel = 3,       ///< the label alone
    };

    explicit RadioEditComb(QWidget *parent = nullptr);
    explicit RadioEditComb(const QString &text, QWidget *parent = nullptr);
    ~RadioEditComb() override;

    /// Shows the chosen child alone, at least as wide as the entry is now, less 10 px. ShowAll and the current
    /// option are ignored; an unknown option is stored and changes nothing visible.
    void SetShowOption(ShowOption option);

    /// Sets a new text on the line edit (unless it holds it already), the label and the radio button.
    void SetText(const QString &text);
    /// The last text set or committed, not what the line edit holds uncommitted.
    QString GetText();

    /// -1 until set.
    void SetId(int id);
    int GetId() const;

    /// Stores the flag and checks or unchecks the radio button. With `bChangeName` the object name follows the
    /// flag and the style sheet is applied again. Emits nothing.
    void SetSelected(bool bSelected, bool bChangeName);
    bool IsSelected() const;

    /// Shows the text in the library tool tip at the line edit's top-left corner.
    void ShowTooltip(const QString &text);
    /// Gives the keyboard focus to the child on show; with ShowAll, nothing happens.
    void SetFocus();

    /// The line edit's validator; the entry does not own it.
    void SetValidator(const QValidator *pValidator);
    const QValidator *Validator() const;

Q_SIGNALS:
    void SignalSelected(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void OnSetSelected();
    void OnSetText(QString strText);

private:
    void Init();
    QWidget *childFor(ShowOption option) const;

    ShowOption m_eShowOption = ShowAll;
    QHBoxLayout *m_pLayout = nullptr;
    RadioButton *m_pRadioButton = nullptr;
    ValidateLineEdit *m_pLineEdit = nullptr;
    Label *m_pLabel = nullptr;
    QString m_strText;
    int m_iId = -1;
    bool m_bSelected = false;
};

} // namespace vorel
