#pragma once

#include <vorel/Export.h>

#include <QMenu>

namespace vorel {

/// A frameless, translucent popup menu whose whole look comes from the style sheet (object name "Menu").
///
/// On Windows the first of these menus to get its native window takes the system's drop shadow off popup
/// menus. That shadow belongs to the window class, so every later popup of the process loses it too.
class HALVEX_EXPORT PlaneMenu : public QMenu
{
    Q_OBJECT

public:
    explicit PlaneMenu(QWidget *parent = nullptr);
    explicit PlaneMenu(const QString &title, QWidget *parent = nullptr);
    ~PlaneMenu() override;

    QAction *addMenu(vorel::PlaneMenu *menu);
    /// Creates a submenu of the same kind, owned by this menu.
    vorel::PlaneMenu *addMenu(const QString &title);
    vorel::PlaneMenu *addMenu(const QIcon &icon, const QString &title);

protected:
    bool event(QEvent *pEvent) override;

private:
    void Init();
};

} // namespace vorel
