#pragma once

#include <vorel/Export.h>

#include <QTabWidget>

namespace vorel {

/// A tab widget with a vorel::TabBar.
class HALVEX_EXPORT TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit TabWidget(QWidget *parent = nullptr);
    ~TabWidget() override;
};

} // namespace vorel
