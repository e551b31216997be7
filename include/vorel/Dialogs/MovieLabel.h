#pragma once

#include <vorel/Export.h>

#include <QLabel>

namespace vorel {

/// The label of ChaseDialog, which plays its animation. It draws just as QLabel does.
class HALVEX_EXPORT MovieLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MovieLabel(QWidget *parent = nullptr);
    ~MovieLabel() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vorel
