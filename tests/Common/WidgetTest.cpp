#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Common/Widget.h>

#include <QPointer>

class WidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsPressesAndHovering();
    void reportsCollapsing();
    void paintsItsStyleSheetBackground();
    void survivesDeletionFromASlot();
};

void WidgetTest::reportsPressesAndHovering()
{
    vorel::Widget widget;
    support::SignalLog log(&widget);

    QTest::mousePress(&widget, Qt::RightButton);
    QCOMPARE(log.take(), "signalMouseClicked");
    QTest::mouseRelease(&widget, Qt::RightButton);
    QCOMPARE(log.take(), "");

    support::sendEvent(&widget, QEvent::Enter);
    support::doubleClick(&widget, {5, 5});
    support::sendEvent(&widget, QEvent::Leave);
    QCOMPARE(log.take(), "signalMouseEnter signalMouseClicked signalDoubleClicked signalMouseLeave");
}

void WidgetTest::reportsCollapsing()
{
    QWidget window;
    vorel::Widget widget(&window);
    window.show();
    support::SignalLog log(&widget, {"signalHeightIsZero", "signalWidthIsZero"});

    widget.resize(0, 0);
    QCOMPARE(log.take(), "signalHeightIsZero signalWidthIsZero");
    widget.resize(0, 10);
    QCOMPARE(log.take(), "signalWidthIsZero");
    widget.resize(10, 10);
    QCOMPARE(log.take(), "");
}

void WidgetTest::paintsItsStyleSheetBackground()
{
    QWidget window;
    window.setStyleSheet("#window { background: blue } #panel { background: red }");
    window.setObjectName("window");
    vorel::Widget widget(&window);
    widget.setObjectName("panel");
    widget.setGeometry(0, 0, 10, 10);
    window.resize(20, 20);

    const QImage image = window.grab().toImage();
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(image.pixelColor(15, 15), QColor(Qt::blue));
}

void WidgetTest::survivesDeletionFromASlot()
{
    QWidget window;
    const QPointer<vorel::Widget> pWidget = new vorel::Widget(&window);
    window.show();
    connect(pWidget, &vorel::Widget::signalMouseClicked, [&] { delete pWidget; });

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {5, 5});
    QVERIFY(!pWidget);
}

HALVEX_TEST_MAIN(WidgetTest)
#include "WidgetTest.moc"
