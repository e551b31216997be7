#pragma once

#include <vorel/Export.h>

#include <QToolButton>

namespace vorel {

/// A tool button that looks like a flat push button: no frame until hovered, the text beside the icon.
class HALVEX_EXPORT ToolPushButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ToolPushButton(QWidget *parent = nullptr);
    ~ToolPushButton() override;
};

} // namespace vorel
