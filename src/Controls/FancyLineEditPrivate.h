#pragma once

#include <vorel/Controls/FancyLineEdit.h>

#include <QPointer>

#include <array>

class QMenu;

namespace vorel {

class IconButton;

/// The two side buttons of a vorel::FancyLineEdit and what belongs to each, indexed by side.
class FancyLineEditPrivate : public QObject
{
    Q_OBJECT

public:
    explicit FancyLineEditPrivate(FancyLineEdit *pLineEdit);

    /// Opens the menu of a button that gets the tab focus, when its side asks for that.
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

    static bool isSide(FancyLineEdit::Side side) { return side == FancyLineEdit::Left || side == FancyLineEdit::Right; }
    /// The side of a button, or -1.
    int sideOf(const QObject *pButton) const;

    FancyLineEdit *m_pLineEdit = nullptr;
    std::array<QPointer<QMenu>, 2> m_menus;
    std::array<bool, 2> m_menuTabFocusTriggers = {false, false};
    std::array<IconButton *, 2> m_iconButtons = {nullptr, nullptr};
    std::array<bool, 2> m_iconEnabled = {false, false};
};

} // namespace vorel
