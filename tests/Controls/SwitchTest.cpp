/*
 * Drives the two-button switch through mouse clicks, its "checked" property and its setters, and
 * checks the state, the checked halves and the signals sent. The helpers look the halves up by
 * object name, so the tests depend on those names. Each signal check compares a logged string, and
 * taking the log empties it, so every check covers only what happened since the previous one. The
 * last test checks the layout instead, with the switch both in a window's layout and on its own.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/Switch.h>

#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *half(vorel::Switch &sw, const char *szName)
{
    return sw.findChild<QPushButton *>(szName);
}

// A bool goes into arg() as a number, so a switch that is on reads "1 0" and one that is off reads
// "0 1".
QString checkedHalves(vorel::Switch &sw)
{
    return QString("%1 %2").arg(half(sw, "m_btnON")->isChecked()).arg(half(sw, "m_btnOFF")->isChecked());
}

} // namespace

class SwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void startsAsAsked();
    void clickingAHalfSwitches_data();
    void clickingAHalfSwitches();
    void propertyWritesOnlyTheState();
    void followsItsSize();
};

void SwitchTest::startsAsAsked()
{
    QWidget window;
    vorel::Switch on(&window);
    QCOMPARE(on.objectName(), "Switcher");
    QCOMPARE(on.property("checked").toString(), "ON");
    QVERIFY(on.isChecked());
    QCOMPARE(checkedHalves(on), "1 0");
    QCOMPARE(half(on, "m_btnON")->text(), "ON");

    vorel::Switch off(false, &window);
    QCOMPARE(off.property("checked").toString(), "OFF");
    QCOMPARE(checkedHalves(off), "0 1");
}

void SwitchTest::clickingAHalfSwitches_data()
{
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("signals");
    QTest::addColumn<QString>("halves");

    QTest::newRow("off while on") << true << QByteArray("m_btnOFF")
                                  << "checkedChanged(OFF) signalSwitch(false) signalOFF"
                                  << "0 1";
    QTest::newRow("on while off") << false << QByteArray("m_btnON") << "checkedChanged(ON) signalSwitch(true) signalON"
                                  << "1 0";
    // Clicking the half that is already checked must send nothing and must not uncheck it.
    QTest::newRow("on while on") << true << QByteArray("m_btnON") << ""
                                 << "1 0";
    QTest::newRow("off while off") << false << QByteArray("m_btnOFF") << ""
                                   << "0 1";
}

void SwitchTest::clickingAHalfSwitches()
{
    QFETCH(bool, startOn);
    QFETCH(QByteArray, button);

    vorel::Switch sw(startOn);
    sw.show();
    // Created after show(), so the log holds only what the click causes.
    support::SignalLog log(&sw);
    QTest::mouseClick(half(sw, button), Qt::LeftButton);
    QTEST(log.take(), "signals");
    QTEST(checkedHalves(sw), "halves");
}

void SwitchTest::propertyWritesOnlyTheState()
{
    QWidget window;
    window.setStyleSheet("QPushButton { background: white; border: none }"
                         "#Switcher[checked=\"OFF\"] #m_btnOFF { background: red }");
    vorel::Switch sw(true, &window);
    sw.resize(150, 23);
    window.show();
    QPushButton *pOff = half(sw, "m_btnOFF");
    const auto offColour = [&] { return pOff->grab().toImage().pixelColor(2, 2); };
    support::SignalLog log(&sw);

    // The text is matched without regard to case. The state and the signals follow at once, but
    // the halves keep their old look, hence "1 0" with the switch already off.
    sw.setProperty("checked", "off");
    QCOMPARE(log.take(), "checkedChanged(OFF) signalSwitch(false) signalOFF");
    QVERIFY(!sw.isChecked());
    QCOMPARE(checkedHalves(sw), "1 0");
    QCOMPARE(offColour(), QColor(Qt::white));

    // The state is already off, so nothing is signalled, yet this call brings the halves and the
    // style sheet colour up to date.
    sw.setSwitch(false);
    QCOMPARE(log.take(), "");
    QCOMPARE(checkedHalves(sw), "0 1");
    QCOMPARE(offColour(), QColor(Qt::red));

    // A text that is neither on nor off leaves the state alone.
    sw.setProperty("checked", "maybe");
    QCOMPARE(log.take(), "");
    sw.setProperty("checked", "On");
    QCOMPARE(log.take(), "checkedChanged(ON) signalSwitch(true) signalON");

    sw.switchOff();
    sw.switchOn();
    QCOMPARE(log.take(), "checkedChanged(OFF) signalSwitch(false) signalOFF "
                         "checkedChanged(ON) signalSwitch(true) signalON");
}

void SwitchTest::followsItsSize()
{
    QWidget window;
    auto *pSwitch = new vorel::Switch;
    (new QVBoxLayout(&window))->addWidget(pSwitch);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Assumes equal margins on all sides; the switch should fill the rest of the window both ways.
    const int iMargins = 2 * window.layout()->contentsMargins().left();
    QCOMPARE(pSwitch->width(), 400 - iMargins);

    // Once shown, the switch must be able to shrink again.
    window.resize(120, 80);
    QTRY_COMPARE(pSwitch->width(), 120 - iMargins);
    QCOMPARE(pSwitch->height(), 80 - iMargins);
    QCOMPARE(half(*pSwitch, "m_btnOFF")->height(), 80 - iMargins);

    vorel::Switch alone;
    alone.show();
    alone.resize(150, 30);
    QTRY_COMPARE(half(alone, "m_btnON")->height(), 30);
    QCOMPARE(half(alone, "m_btnOFF")->height(), 30);
    // The halves share the full width with no gap between them.
    QCOMPARE(half(alone, "m_btnON")->width() + half(alone, "m_btnOFF")->width(), 150);
}

HALVEX_TEST_MAIN(SwitchTest)
#include "SwitchTest.moc"
