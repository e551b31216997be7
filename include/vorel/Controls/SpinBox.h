#pragma once

#include <vorel/Export.h>

#include <QSpinBox>

namespace vorel {

/// A QSpinBox of its own class, so that style sheets can select the library's spin boxes by type.
class HALVEX_EXPORT SpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinBox(QWidget *parent = nullptr);
};

} // namespace vorel
