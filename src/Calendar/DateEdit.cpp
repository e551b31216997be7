#include <vorel/Calendar/DateEdit.h>

namespace vorel {

DateEdit::DateEdit(QWidget *parent)
    : QDateEdit(parent)
{}

DateEdit::~DateEdit() = default;

} // namespace vorel
