#pragma once

#include <vorel/Controls/ValidateLineEdit.h>

namespace vorel {

/// A vorel::ValidateLineEdit that refuses the apostrophe too, and names it in its message.
class HALVEX_EXPORT ValidateLineEditEx : public ValidateLineEdit
{
    Q_OBJECT

public:
    explicit ValidateLineEditEx(QWidget *parent = nullptr);
};

} // namespace vorel
