#pragma once

#include <vorel/Controls/PushButton.h>

namespace vorel {

/// A PushButton that style sheets can tell apart by its class, vorel--CommandButton.
class HALVEX_EXPORT CommandButton : public PushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);
    ~CommandButton() override;
};

} // namespace vorel
