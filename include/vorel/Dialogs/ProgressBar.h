#pragma once

#include <vorel/Export.h>

#include <QProgressBar>

namespace vorel {

/// The bar of the progress dialog: a plain QProgressBar that style sheets can select as vorel--ProgressBar.
class HALVEX_EXPORT ProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit ProgressBar(QWidget *parent = nullptr);
    ~ProgressBar() override;
};

} // namespace vorel
