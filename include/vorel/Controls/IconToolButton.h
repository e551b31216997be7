#pragma once

#include <vorel/Export.h>

#include <QToolButton>

namespace vorel {

/// A QToolButton that style sheets can tell apart by its class, vorel--IconToolButton.
class HALVEX_EXPORT IconToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit IconToolButton(QWidget *parent = nullptr);
    ~IconToolButton() override;
};

} // namespace vorel
