#pragma once

#include <vorel/Export.h>

#include <QWidget>

#include <memory>

class QCalendarWidget;

namespace vorel {

/// A date field laid out for a host form: the line edit "m_lineEditCalendar" and, beside it, the tool button
/// "m_btnShowCalendar", with no gap between them.
///
/// The parts carry no behaviour: the host finds them by name, gives the button its icon through its style
/// sheet and connects what it needs. The edit also keeps a hidden month calendar as its child, which it
/// neither shows nor places. The object name is "CalendarEdit" unless one was set before.
class HALVEX_EXPORT CalendarEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarEdit(QWidget *parent = nullptr);
    ~CalendarEdit() override;

private:
    struct Form;

    std::unique_ptr<Form> m_pForm;
    QCalendarWidget *m_pCalendar = nullptr;
};

} // namespace vorel
