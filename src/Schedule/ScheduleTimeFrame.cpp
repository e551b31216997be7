/*
 * Edits the start and stop time of one period in a small popup and hands both out by signal when
 * OK is clicked or a confirming key arrives.
 */
#include <vorel/Schedule/ScheduleTimeFrame.h>

#include "ui_ScheduleTimeFrame.h"

#include <QKeyEvent>

namespace vorel {
namespace {

constexpr QSize kFrameSize(164, 20);

// Also drops milliseconds: 23:59:59 becomes 23:59:00.
QTime withoutSeconds(const QTime &time)
{
    return QTime(time.hour(), time.minute(), 0);
}

} // namespace

struct ScheduleTimeFrame::Form : Ui::CScheduleTimeFrame
{
};

ScheduleTimeFrame::ScheduleTimeFrame(QWidget *parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(kFrameSize);
    connect(m_pForm->m_pBtnOk, &QPushButton::clicked, this, &ScheduleTimeFrame::OnOkBtnClick);
}

// Defined here because unique_ptr needs the complete Form to delete it.
ScheduleTimeFrame::~ScheduleTimeFrame() = default;

void ScheduleTimeFrame::SetTimes(const QTime &start, const QTime &stop)
{
    m_pForm->m_pEditStartTime->setTime(withoutSeconds(start));
    m_pForm->m_pEditStopTime->setTime(withoutSeconds(stop));
}

void ScheduleTimeFrame::OnOkBtnClick()
{
    emit SignalEditingFinished(m_pForm->m_pEditStartTime->time(), m_pForm->m_pEditStopTime->time());
}

void ScheduleTimeFrame::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Escape is accepted without action, so it neither confirms the times nor travels on to the
    // parent.
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        event->accept();
        OnOkBtnClick();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

} // namespace vorel
