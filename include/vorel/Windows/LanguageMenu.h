#pragma once

#include <vorel/Windows/Menu.h>

namespace vorel {

/// A menu whose language entries show a picture of the language's name in place of text.
///
/// A language entry's text is a run of blanks as wide as its picture, so the menu makes room for it; the
/// menu paints the picture over that empty entry. Ordinary actions among them look as in any menu.
class HALVEX_EXPORT LanguageMenu : public Menu
{
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget *parent = nullptr);
    explicit LanguageMenu(const QString &title, QWidget *parent = nullptr);
    ~LanguageMenu() override;

    /// Adds an entry drawn as the pixmap, at its natural size. The action belongs to the menu.
    QAction *AddLanguageAction(const QPixmap &pixmap);
    QAction *AddLanguageAction(const QIcon &icon, const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
};

} // namespace vorel
