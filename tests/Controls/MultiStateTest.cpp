/*
 * Puts a push button and a line edit through the same checks of their "state" property and setter
 * slots, with the kind of control given as text in each data row. One factory builds the control,
 * which is then driven as a plain QWidget through properties, slots found by signature and
 * rendered pixels. Property writes are judged by the value read back and by the signals a
 * SignalLog collects, slot calls also by the colour that a style sheet ties to each state. The
 * last test destroys the control from inside its own change signal.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/MultiStateLineEdit.h>
#include <vorel/Controls/MultiStatePushButton.h>

#include <QPointer>

namespace {

// Any text other than "button" gives a line edit. Without a parent the caller owns the result.
QWidget *newControl(const QString &strClass, QWidget *pParent = nullptr)
{
    if (strClass == "button")
        return new vorel::MultiStatePushButton(pParent);
    return new vorel::MultiStateLineEdit(pParent);
}

std::unique_ptr<QWidget> makeControl(const QString &strClass)
{
    return std::unique_ptr<QWidget>(newControl(strClass));
}

// Calls the setter slot by its signature, as a host's string connection would.
void setStateBySlot(QWidget *pControl, int iState)
{
    const bool bButton = qobject_cast<vorel::MultiStatePushButton *>(pControl);
    // The line edit makes the cast above yield null, which selects the second signature.
    const char *szSlot = bButton ? "setButtonState(vorel::MultiStatePushButton::State)"
                                 : "setLineEditState(vorel::MultiStateLineEdit::State)";
    const QMetaObject *pMeta = pControl->metaObject();
    // The lookup compares text, so the signature has to be spelled as the class declares it,
    // namespace included; otherwise the index is -1. A failed QVERIFY2 returns from this helper
    // only, not from the test that called it.
    const int iIndex = pMeta->indexOfSlot(szSlot);
    QVERIFY2(iIndex >= 0, szSlot);
    // A queued call copies its argument and needs the type's name to do so. Taking the name from
    // the method found keeps the two in step, while the value itself is read through the int's
    // address.
    const QByteArray typeName = pMeta->method(iIndex).parameterTypes().value(0);
    QVERIFY(
        pMeta->method(iIndex).invoke(pControl, Qt::QueuedConnection, QGenericArgument(typeName.constData(), &iState)));
    // The queued call runs here, so when the helper returns the slot has finished and pControl may
    // already be deleted.
    QCoreApplication::processEvents();
}

QColor centreColour(QWidget *pControl)
{
    // grab() also renders a control that was never shown, so the callers need no visible window.
    return pControl->grab().toImage().pixelColor(pControl->rect().center());
}

} // namespace

class MultiStateTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAndWritesTheStateProperty_data();
    void readsAndWritesTheStateProperty();
    void setterSlotsRepolish_data();
    void setterSlotsRepolish();
    void setterSlotsSurviveASlotThatDeletes_data();
    void setterSlotsSurviveASlotThatDeletes();
};

void MultiStateTest::readsAndWritesTheStateProperty_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");

    for (const QString strControl : {"button", "line edit"}) {
        // Each label joins the control and the case, which keeps all 16 rows distinct.
        const auto row = [&](const char *szWhat, const QString &strWritten, const QString &strExpected) {
            QTest::newRow(qPrintable(strControl + ": " + szWhat)) << strControl << strWritten << strExpected;
        };
        row("lower case", "tip", "Tip");
        row("proper case", "Tip", "Tip");
        row("number", "2", "Tip");
        row("upper case", "NORMAL", "Normal");
        row("normal number", "3", "Normal");
        row("error number", "1", "Error");
        // The test starts from Normal, so expecting Error here shows that unknown text changes the
        // state instead of being ignored.
        row("unknown", "warning", "Error");
        row("empty", "", "Error");
    }
}

void MultiStateTest::readsAndWritesTheStateProperty()
{
    QFETCH(QString, control);
    QFETCH(QString, written);
    QFETCH(QString, expected);

    const auto pControl = makeControl(control);
    QCOMPARE(pControl->property("state").toString(), "Normal");
    support::SignalLog log(pControl.get(), {"stateChanged"});

    QVERIFY(pControl->setProperty("state", written));
    QCOMPARE(pControl->property("state").toString(), expected);
    // Writing the same value again must signal again. For "2" the log has to hold
    // stateChanged(Tip) twice, and the single arg() call fills both places.
    QVERIFY(pControl->setProperty("state", written));
    QCOMPARE(log.take(), QString("stateChanged(%1) stateChanged(%1)").arg(expected));
}

void MultiStateTest::setterSlotsRepolish_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("button") << "button";
    QTest::newRow("line edit") << "line edit";
}

void MultiStateTest::setterSlotsRepolish()
{
    QFETCH(QString, control);

    const auto pControl = makeControl(control);
    pControl->setStyleSheet("* { background: white; border: none; }"
                            "*[state=\"Error\"] { background: red; }"
                            "*[state=\"Tip\"] { background: yellow; }");
    // The colour reveals which state the style rules were last matched against, not which state
    // the property holds now.
    pControl->resize(80, 24);
    QCOMPARE(centreColour(pControl.get()), QColor(Qt::white));

    // Written directly, the property does not re-polish: the old rules stay.
    pControl->setProperty("state", "Error");
    QCOMPARE(centreColour(pControl.get()), QColor(Qt::white));

    // Logging starts after the direct write, so only the two slot calls below are recorded.
    support::SignalLog log(pControl.get(), {"stateChanged"});
    setStateBySlot(pControl.get(), 2);
    QCOMPARE(centreColour(pControl.get()), QColor(Qt::yellow));
    // 7 matches no state and ends as Error, in the property and in the signal alike.
    setStateBySlot(pControl.get(), 7);
    QCOMPARE(pControl->property("state").toString(), "Error");
    QCOMPARE(centreColour(pControl.get()), QColor(Qt::red));
    QCOMPARE(log.take(), "stateChanged(Tip) stateChanged(Error)");
}

void MultiStateTest::setterSlotsSurviveASlotThatDeletes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("deleteWindow");
    for (const QString strControl : {"button", "line edit"}) {
        QTest::newRow(qPrintable(strControl + ": itself")) << strControl << false;
        QTest::newRow(qPrintable(strControl + ": its window")) << strControl << true;
    }
}

void MultiStateTest::setterSlotsSurviveASlotThatDeletes()
{
    QFETCH(QString, control);
    QFETCH(bool, deleteWindow);

    auto *pWindow = new QWidget;
    // Clears itself when the window dies, so the delete at the end frees the window in the
    // "itself" rows and does nothing in the "its window" rows.
    const QPointer<QWidget> pWindowLeft(pWindow);
    QWidget *pControl = newControl(control, pWindow);
    pWindow->show();
    QPointer<QWidget> pDoomed = deleteWindow ? pWindow : pControl;
    // Capturing the local by reference works because the signal arrives before setStateBySlot()
    // returns.
    const auto strike = [&pDoomed] { delete pDoomed; };
    if (auto *pButton = qobject_cast<vorel::MultiStatePushButton *>(pControl))
        connect(pButton, &vorel::MultiStatePushButton::stateChanged, pWindow, strike);
    else
        connect(static_cast<vorel::MultiStateLineEdit *>(pControl), &vorel::MultiStateLineEdit::stateChanged, pWindow,
                strike);

    // The control is destroyed while its setter is still emitting. A setter that used its members
    // after the signal would touch freed memory.
    setStateBySlot(pControl, 1);
    QVERIFY(!pDoomed);
    delete pWindowLeft;
}

HALVEX_TEST_MAIN(MultiStateTest)
#include "MultiStateTest.moc"
