#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QFormLayout;
class QGridLayout;
class QIcon;
class QLabel;
class QPushButton;

namespace showcase {

/// A page of the showcase: a grid of titled cards, and the dialogs and popups that can be opened from them.
class Page : public QWidget
{
public:
    /// A further screenshot of this page. `open` may block in exec(); whatever it opened is closed afterwards.
    /// If it opens no window, the whole page is taken again.
    struct Scene
    {
        QString strName;
        std::function<void()> open;
    };

    Page();

    /// Adds a titled card to the grid and returns its body, which has no layout yet.
    QWidget *addCard(const QString &strTitle, int iRow, int iColumn, int iRowSpan = 1, int iColumnSpan = 1);

    void addScene(const QString &strName, std::function<void()> open);

    /// Adds a scene, and returns a button that opens it for the caller to place.
    QPushButton *addOpener(const QString &strName, const QString &strCaption, const std::function<void()> &open);

    QGridLayout *grid() const { return m_pGrid; }
    const std::vector<Scene> &scenes() const { return m_scenes; }

private:
    QGridLayout *m_pGrid = nullptr;
    std::vector<Scene> m_scenes;
};

/// A showcase image by its name below images/, such as "windows/camera-tab".
QIcon showcaseIcon(const QString &strName);

/// A muted, word-wrapped caption that explains a card.
QLabel *makeHint(const QString &strText);

/// A form at the top of a card body, so that what follows it keeps its own height.
QFormLayout *makeForm(QWidget *pBody);

/// Makes the tab that holds pSection current, for scenes that show a section of a page.
void showSection(QWidget *pSection);

/// Clicks a widget as a user would, in its centre unless told where: for scenes that open a popup.
void click(QWidget *pWidget, QPoint pos = {});

} // namespace showcase
