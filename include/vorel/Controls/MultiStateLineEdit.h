#pragma once

#include <vorel/Controls/LineEdit.h>

namespace vorel {

/// A vorel::LineEdit with a normal, error or tip state, for style sheets to select on: [state="Error"].
///
/// setLineEditState() re-polishes the field so that such rules apply at once. Writing the "state" property
/// directly (setProperty, a style sheet's qproperty-state) only changes the value and emits stateChanged().
class HALVEX_EXPORT MultiStateLineEdit : public LineEdit
{
    Q_OBJECT
    /// "Normal", "Error" or "Tip". Writing takes those, in any case, or "3", "1", "2"; anything else is Error.
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)

public:
    enum State : int {
        ERROR = 1,
        TIP = 2,
        NORMAL = 3,
    };
    Q_ENUM(State)

    explicit MultiStateLineEdit(QWidget *parent = nullptr);

Q_SIGNALS:
    /// On every write of the state, also of the same one, with the new property text.
    void stateChanged(QString _state);

public Q_SLOTS:
    /// Sets the state and re-polishes. A value that is not an enumerator is Error.
    void setLineEditState(vorel::MultiStateLineEdit::State _state);

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QString state() const;
    void setState(QString strState);
    QString getStringFromEnum(State eState) const;

    State m_eState = NORMAL;
};

} // namespace vorel
