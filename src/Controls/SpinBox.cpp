/*
 * Both constructors only hand the parent on to their Qt base class.
 */
#include <vorel/Controls/SpinBox.h>
#include <vorel/Controls/StackedWidget.h>

namespace vorel {

SpinBox::SpinBox(QWidget *parent)
    : QSpinBox(parent)
{}

StackedWidget::StackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{}

} // namespace vorel
