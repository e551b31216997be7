#pragma once

#include <vorel/Export.h>

#include <QScrollArea>

namespace vorel {

/// A scroll area with the library's own scroll bars, VerScrollBar and HorScrollBar.
class HALVEX_EXPORT ScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit ScrollArea(QWidget *parent = nullptr);
};

} // namespace vorel
