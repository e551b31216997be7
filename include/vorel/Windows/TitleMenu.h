#pragma once

#include <vorel/Windows/Menu.h>

namespace vorel {

/// The menu of a main-window title bar. It starts empty; the title's subclasses and the host fill it.
///
/// Its slots are hooks that do nothing.
class HALVEX_EXPORT TitleMenu : public Menu
{
    Q_OBJECT

public:
    explicit TitleMenu(QWidget *parent = nullptr);
    ~TitleMenu() override;

private Q_SLOTS:
    void openUserManual();
    void updateData();
    void settings();
    void about();

private:
    bool getHelp();
};

} // namespace vorel
