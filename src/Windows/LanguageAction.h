#pragma once

#include <QAction>
#include <QPixmap>

namespace vorel {

/// A language entry of a LanguageMenu: its text is only blanks, and the menu draws the pixmap over them.
class CLanguageAction : public QAction
{
    Q_OBJECT

public:
    using QAction::QAction;

    QPixmap m_pixmap;
};

} // namespace vorel
