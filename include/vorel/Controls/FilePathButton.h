#pragma once

#include <vorel/Export.h>

#include <QToolButton>

namespace vorel {

/// A QToolButton under a name of its own. It has no meta-object of its own: to qobject_cast and to style-sheet
/// type selectors it is a QToolButton.
class HALVEX_EXPORT FilePathButton : public QToolButton
{
public:
    explicit FilePathButton(QWidget *parent = nullptr);
    ~FilePathButton() override;
};

} // namespace vorel
