#pragma once

#include <vorel/Export.h>

#include <QMenu>

namespace vorel {

/// The library's plain menu, and the base of the menus that title bars keep. It behaves as QMenu does.
class HALVEX_EXPORT Menu : public QMenu
{
    Q_OBJECT

public:
    explicit Menu(QWidget *parent = nullptr);
    explicit Menu(const QString &title, QWidget *parent = nullptr);
    ~Menu() override;
};

} // namespace vorel
