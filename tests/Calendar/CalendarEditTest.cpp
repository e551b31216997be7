/*
 * Builds a CalendarEdit and checks its names, sizes and two-item layout, then checks that the
 * calendar it owns stays hidden, outside the layout, and is destroyed together with it.
 */
#include "Support/TestMain.h"

#include <vorel/Calendar/CalendarEdit.h>

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

class CalendarEditTest : public QObject
{
    Q_OBJECT

private slots:
    void isBuiltAsAForm();
    void keepsItsCalendarToItself();
};

void CalendarEditTest::isBuiltAsAForm()
{
    vorel::CalendarEdit edit;
    QCOMPARE(edit.objectName(), "CalendarEdit");
    QCOMPARE(edit.windowTitle(), "CalendarEdit");
    QCOMPARE(edit.size(), QSize(173, 22));
    QCOMPARE(edit.baseSize(), QSize(139, 40));

    auto *pLayout = qobject_cast<QHBoxLayout *>(edit.layout());
    QVERIFY(pLayout);
    QCOMPARE(pLayout->objectName(), "horizontalLayout");
    QCOMPARE(pLayout->spacing(), 0);
    QCOMPARE(pLayout->contentsMargins(), QMargins());
    QCOMPARE(pLayout->count(), 2);
    QCOMPARE(pLayout->itemAt(0)->widget(), edit.findChild<QLineEdit *>("m_lineEditCalendar"));
    auto *pButton = edit.findChild<QToolButton *>("m_btnShowCalendar");
    QCOMPARE(pLayout->itemAt(1)->widget(), pButton);
    QVERIFY(pButton->text().isEmpty());
}

void CalendarEditTest::keepsItsCalendarToItself()
{
    QWidget form;
    auto *pEdit = new vorel::CalendarEdit(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The search stops at direct children, so a calendar parented to the form instead of the edit
    // would show up here.
    QVERIFY(form.findChildren<QCalendarWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    // QPointer becomes null when the calendar is destroyed, so it can still be read after the edit
    // is deleted.
    QPointer<QCalendarWidget> pCalendar = pEdit->findChild<QCalendarWidget *>();
    QVERIFY(pCalendar);
    QVERIFY(!pCalendar->isVisible());
    // indexOf gives -1 for a widget the layout does not manage.
    QCOMPARE(pEdit->layout()->indexOf(pCalendar), -1);

    delete pEdit;
    QVERIFY(!pCalendar);
}

HALVEX_TEST_MAIN(CalendarEditTest)
#include "CalendarEditTest.moc"
