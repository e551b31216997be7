#include <vorel/Calendar/CalendarEdit.h>

#include "ui_CalendarEdit.h"

#include <QCalendarWidget>

namespace vorel {

struct CalendarEdit::Form : Ui::CalendarEdit
{
};

CalendarEdit::CalendarEdit(QWidget *parent)
    : QWidget(parent)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(this);
    // A child, so that it neither outlives the edit nor turns up on the host's form.
    m_pCalendar = new QCalendarWidget(this);
    m_pCalendar->hide();
}

CalendarEdit::~CalendarEdit() = default;

} // namespace vorel
