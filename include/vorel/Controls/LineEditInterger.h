#pragma once

#include <vorel/Export.h>

#include <QSpinBox>

namespace vorel {

/// Despite its name a plain QSpinBox, kept for the forms that use it.
class HALVEX_EXPORT LineEditInterger : public QSpinBox
{
    Q_OBJECT

public:
    explicit LineEditInterger(QWidget *parent = nullptr);
};

} // namespace vorel
