#pragma once

#include <vorel/Export.h>

#include <QToolBox>

namespace vorel {

/// A QToolBox that reports every inserted item.
class HALVEX_EXPORT ToolBox : public QToolBox
{
    Q_OBJECT

public:
    explicit ToolBox(QWidget *parent = nullptr);
    ~ToolBox() override;

Q_SIGNALS:
    /// After an item was inserted at the index.
    void SingnalItemInserted(int iIndex);

protected:
    void itemInserted(int index) override;
};

} // namespace vorel
