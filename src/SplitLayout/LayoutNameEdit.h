#pragma once

#include <vorel/Dialogs/BaseDialog.h>

#include <QStringList>

#include <memory>

class QLineEdit;

namespace Ui {
class LayoutNameEdit;
}

namespace vorel {

namespace detail {

/// The name in the edit without surrounding white space, when it is neither empty nor one of `takenNames`
/// (compared case-sensitively). Otherwise the edit gets the focus, the reason shows as a tool tip at it and the
/// result is empty. Texts are translated in `szContext`.
QString checkedLayoutName(QLineEdit *pEdit, QWidget *pDialog, const QStringList &takenNames, const char *szContext);

/// The limit that layout names are typed within, in bytes of the GUI text codec.
constexpr int kLayoutNameMaxBytes = 16;

} // namespace detail

/// Asks for the name of a new custom layout. Confirm accepts only a name that is not empty and, unless an
/// existing layout's name is being edited, not yet in use.
class LayoutNameEdit : public BaseDialog
{
    Q_OBJECT

public:
    LayoutNameEdit(QStringList usedNames, bool bEditMode, QWidget *parent);
    ~LayoutNameEdit() override;

    /// The accepted name; empty until the dialog was accepted.
    QString GetName();

public Q_SLOTS:
    void OnSaveName();

private:
    QStringList m_usedNames;
    QString m_strName;
    bool m_bEditMode = false;
    std::unique_ptr<Ui::LayoutNameEdit> m_pForm;
};

} // namespace vorel
