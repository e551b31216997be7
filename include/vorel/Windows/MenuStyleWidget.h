#pragma once

#include <vorel/Export.h>

#include <QFrame>

namespace vorel {

/// A frameless popup that holds content widgets in a grid and closes, as a menu does, on a press outside it.
///
/// A press outside hides the popup and is not passed on to the widget underneath. A press inside reaches the
/// child under the mouse and leaves the popup open.
class HALVEX_EXPORT MenuStyleWidget : public QFrame
{
    Q_OBJECT

public:
    explicit MenuStyleWidget(QWidget *parent = nullptr);

    /// Puts the widget into the next free cell of the grid and takes it as a child. A null widget is ignored,
    /// and so is every widget once the popup's layout has been replaced by one that is not a grid.
    void SetContentWidget(QWidget *pWidget);

protected:
    bool event(QEvent *pEvent) override;
};

} // namespace vorel
