#include "Support/Modal.h"
#include "Support/Pointer.h"
#include "Support/TestMain.h"
#include "Support/Toast.h"
#include "WeekText.h"

#include <vorel/Schedule/GraphicsView.h>
#include <vorel/Schedule/ScheduleTimeFrame.h>
#include <vorel/Schedule/ScheduleWidget.h>

#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>

namespace {

using support::clickAt;
using support::moveTo;

/// Clicks the middle of a widget, aiming relative to its window as the X server has placed it. Once the window manager
/// has framed a new window, Qt may keep its place as 0,0, the place inside the frame.
void clickOn(QWidget *pWidget)
{
    const QPoint inWindow = pWidget->mapTo(pWidget->window(), pWidget->rect().center());
    support::xdotool({"mousemove", "--window", QString::number(pWidget->window()->winId()), "--sync",
                      QString::number(inWindow.x()), QString::number(inWindow.y()), "click", "1"});
}

/// Closes a modal dialog that a missed click left open, so that the test fails instead of waiting for ever.
void expectClosed(QDialog *pModal)
{
    const QPointer<QDialog> pGuard(pModal);
    if (QTest::qWaitFor([&] { return !pGuard || !pGuard->isVisible(); }, 10000))
        return;
    pModal->reject();
    if (!QTest::currentTestFailed())
        QFAIL("The modal dialog stayed open");
}

QPoint onDay(vorel::GraphicsView *pView, int iX)
{
    return pView->viewport()->mapToGlobal(week::at(pView, iX));
}

/// Presses at one scene x of the day, moves to another in a few steps and releases.
void drawOn(vorel::GraphicsView *pView, int iFromX, int iToX)
{
    QStringList steps = moveTo(onDay(pView, iFromX)) << "mousedown"
                                                     << "1";
    for (int i = 1; i <= 4; ++i)
        steps << "sleep"
              << "0.05" << moveTo(onDay(pView, iFromX + (iToX - iFromX) * i / 4));
    support::xdotool(steps << "mouseup"
                           << "1");
}

/// Types a time into a field as a user does: click into it, select the hours and type the four digits, the
/// field moving on to the minutes by itself.
void typeTime(QTimeEdit *pEdit, const QString &strTime)
{
    clickOn(pEdit);
    QTRY_VERIFY(pEdit->hasFocus());
    support::xdotool(
        {"key", "Home", "shift+Right", "shift+Right", "type", "--delay", "20", QString(strTime).remove(':')});
    QTRY_COMPARE(pEdit->text(), strTime);
}

} // namespace

/// One edit from the first stroke to what the host reads back, by the real pointer and keyboard.
class ScheduleRoadX11Test : public QObject
{
    Q_OBJECT

private slots:
    void oneEditFromDrawingToTheHost();
};

void ScheduleRoadX11Test::oneEditFromDrawingToTheHost()
{
    // The host fills the templates and names, hands in its own week for the custom template and shows the dialog.
    vorel::ScheduleWidget dialog;
    QList<week::Week> templates;
    for (int i = 0; i < 12; ++i)
        templates << week::Week();
    templates[0] = week::parse("0:00:00-23:59:59; 1:00:00-23:59:59");
    templates[3] = week::parse("0:08:00-18:00; 1:08:00-18:00; 2:08:00-18:00");
    dialog.AddScheduleTemplate(templates);
    dialog.SetTemplateName({"", "", "", "Office hours", "Night watch"});
    dialog.SetRecordParameters(1000, week::parse("0:08:00-12:00"));
    const QPoint place(120, 90);
    dialog.move(place);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_COMPARE(dialog.pos(), place);

    // A stroke across empty Tuesday from 10:00 to 12:00 draws a bar; the time popup stays closed.
    vorel::GraphicsView *pTuesday = week::dayView(&dialog, 1);
    auto *pPopup = dialog.findChild<vorel::ScheduleTimeFrame *>();
    drawOn(pTuesday, 240, 288);
    QTRY_COMPARE(week::text(dialog.GetRecordParameters()), "0:08:00-12:00; 1:10:00-12:00");
    QVERIFY(!pPopup->isVisible());

    // Pressing the bar opens the popup under it.
    clickAt(onDay(pTuesday, 260));
    QTRY_VERIFY(pPopup->isVisible());
    auto *pStart = pPopup->findChild<QTimeEdit *>("m_pEditStartTime");
    auto *pStop = pPopup->findChild<QTimeEdit *>("m_pEditStopTime");
    QCOMPARE(pStart->text() + '-' + pStop->text(), "10:00-12:00");

    // A begin after the end is refused with the toast; the bar keeps its times.
    typeTime(pStart, "13:00");
    support::xdotool({"key", "Return"});
    QTRY_COMPARE(support::toastText(), "the start time should be earlier than the end time.");
    QCOMPARE(week::text(dialog.GetRecordParameters()), "0:08:00-12:00; 1:10:00-12:00");
    support::dropToasts();

    // Times that fit are taken.
    typeTime(pStart, "09:00");
    typeTime(pStop, "17:30");
    support::xdotool({"key", "Return"});
    QTRY_COMPARE(week::text(dialog.GetRecordParameters()), "0:08:00-12:00; 1:09:00-17:30");

    // Confirm asks whether to keep the changed custom week as a template; the user agrees.
    QString strQuestion;
    const auto agree = [&](vorel::BaseDialog *pModal) {
        strQuestion = pModal->findChild<QLabel *>("m_pInfoLabel")->text();
        QTRY_VERIFY(pModal->isActiveWindow());
        clickOn(pModal->getConfirmButtom());
    };
    support::NextModal question([&](QWidget *pModal) {
        agree(static_cast<vorel::BaseDialog *>(pModal));
        expectClosed(static_cast<QDialog *>(pModal));
    });
    QSignalSpy saved(&dialog, &vorel::ScheduleWidget::SignalSaveTemplateModified);
    clickOn(dialog.getConfirmButtom());
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(strQuestion, "Customized template was modified, do you want to save as schedule template?");
    QCOMPARE(support::toastText(), "The customized template has been saved as Night watch.");
    QCOMPARE(saved.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // What the host reads back.
    QCOMPARE(dialog.GetCurrentTemplate(), 1000);
    QCOMPARE(week::text(dialog.GetRecordParameters()), "0:08:00-12:00; 1:09:00-17:30");
    QList<week::Week> data;
    QList<bool> flags;
    dialog.GetModifiedTempData(&data, &flags);
    QCOMPARE(flags.indexOf(true), 4);
    QCOMPARE(week::text(data.at(4)), "0:08:00-12:00; 1:09:00-17:30");
    QCOMPARE(week::text(data.at(3)), "0:08:00-18:00; 1:08:00-18:00; 2:08:00-18:00");
    QCOMPARE(week::text(data.last()), "0:08:00-12:00; 1:09:00-17:30");
    support::dropToasts();
}

HALVEX_TEST_MAIN(ScheduleRoadX11Test)
#include "ScheduleRoadX11Test.moc"
