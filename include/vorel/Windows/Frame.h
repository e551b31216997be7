#pragma once

#include <vorel/Export.h>

#include <QFrame>

namespace vorel {

/// The library's plain frame type, for style sheets to select on.
class HALVEX_EXPORT Frame : public QFrame
{
    Q_OBJECT

public:
    explicit Frame(QWidget *parent = nullptr);
    ~Frame() override;
};

} // namespace vorel
