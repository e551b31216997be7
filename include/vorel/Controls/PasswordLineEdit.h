#pragma once

#include <vorel/Controls/LineEdit.h>

namespace vorel {

/// A password field that can neither be copied from nor pasted into, whatever autoRejectClip() says: it drops
/// the clipboard key sequences and has no context menu.
class HALVEX_EXPORT PasswordLineEdit : public LineEdit
{
    Q_OBJECT

public:
    explicit PasswordLineEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;
};

} // namespace vorel
