#pragma once

#include <vorel/Export.h>

#include <QScrollBar>

namespace vorel {

/// The common base of the library's scroll bars: a QScrollBar with nothing added, so that style sheets can select
/// the library's bars by class.
class HALVEX_EXPORT ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ScrollBar(QWidget *parent = nullptr);
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~ScrollBar() override;
};

} // namespace vorel
