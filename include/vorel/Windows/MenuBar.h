#pragma once

#include <vorel/Export.h>

#include <QMenuBar>

namespace vorel {

/// A menu bar that lets a press on its empty area fall through to the widget behind it.
///
/// Presses on its menus work as usual. A press beside every menu, and the moves and release that follow it,
/// also reach the parent, so a frameless window can be dragged by its menu bar.
class HALVEX_EXPORT MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit MenuBar(QWidget *parent = nullptr);
    ~MenuBar() override;

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;

private:
    bool m_bPressOutsideActions = false;
};

} // namespace vorel
