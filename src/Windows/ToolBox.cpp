/*
 * Passes QToolBox's itemInserted() hook on as a signal, once the base class has run.
 */
#include <vorel/Windows/ToolBox.h>

namespace vorel {

ToolBox::ToolBox(QWidget *parent)
    : QToolBox(parent)
{}

ToolBox::~ToolBox() = default;

void ToolBox::itemInserted(int index)
{
    QToolBox::itemInserted(index);
    emit SingnalItemInserted(index);
}

} // namespace vorel
