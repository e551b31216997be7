#pragma once

#include <vorel/Export.h>

#include <QTabBar>

namespace vorel {

/// A tab bar whose tabs keep their natural width and whose long texts are cut on the right.
class HALVEX_EXPORT TabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit TabBar(QWidget *parent = nullptr);
    ~TabBar() override;
};

} // namespace vorel
