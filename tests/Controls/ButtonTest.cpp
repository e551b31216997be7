#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/CommandButton.h>
#include <vorel/Controls/DelayButton.h>
#include <vorel/Controls/DelayMouseEnterToolButton.h>
#include <vorel/Controls/FilePathButton.h>
#include <vorel/Controls/IconButton.h>
#include <vorel/Controls/IconToolButton.h>
#include <vorel/Controls/PushButton.h>
#include <vorel/Controls/ToolButton.h>

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

namespace {

QIcon squareIcon(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QImage picture(QWidget &widget, QSize size)
{
    widget.setFixedSize(size);
    return widget.grab().toImage();
}

// What the style leaves between the button's edges and its contents, across the width.
int contentsMargin(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(0, 0, 200, 30);
    return 200 - button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// The signals that the log caught within the time, waiting only until the first one comes.
QString nextSignals(support::SignalLog &log, int iTimeout = 2000)
{
    QString strSeen;
    const bool bCame = QTest::qWaitFor([&] { return !(strSeen = log.take()).isEmpty(); }, iTimeout);
    return bCame ? strSeen : QString();
}

void askForToolTip(QWidget &widget)
{
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&widget, &event);
}

} // namespace

class ButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void paintsAmpersandsLiterally();
    void dropsTheIconWhenTextAndIconDoNotFit_data();
    void dropsTheIconWhenTextAndIconDoNotFit();
    void customToolTipOverridesTheProperty_data();
    void customToolTipOverridesTheProperty();
    void reportsHovering();
    void classNamesForStyleSheets();

    void delayButtonReportsTheLastRelease();
    void delayButtonWaitsWhileChecked();
    void delayButtonKeepsTheRunningInterval();

    void iconButtonPaintsItsPixmapCentred();
    void iconButtonFadesOnlyWithAnimationOn();

    void clickGuardSwallowsFastClicks();
    void visibleIsAProperty();
    void delayedEnterNeedsTheRestingPointer();
};

void ButtonTest::cleanup()
{
    QToolTip::hideText();
}

void ButtonTest::paintsAmpersandsLiterally()
{
    vorel::PushButton ours("Save & Close");
    QPushButton escaped("Save && Close");
    QPushButton mnemonic("Save & Close");

    const QImage image = picture(ours, {120, 30});
    QCOMPARE(image, picture(escaped, {120, 30}));
    QVERIFY(image != picture(mnemonic, {120, 30}));
    QCOMPARE(ours.text(), "Save & Close");
}

void ButtonTest::dropsTheIconWhenTextAndIconDoNotFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<bool>("iconShown");

    QTest::newRow("exactly full") << "Camera 12" << 0 << false;
    QTest::newRow("one pixel spare") << "Camera 12" << 1 << true;
    QTest::newRow("far too narrow") << "Camera 12" << -30 << false;
    QTest::newRow("no text, too narrow") << "" << -8 << true;
}

void ButtonTest::dropsTheIconWhenTextAndIconDoNotFit()
{
    QFETCH(QString, text);
    QFETCH(int, extraWidth);
    QFETCH(bool, iconShown);

    const QIcon icon = squareIcon(Qt::darkGreen);
    vorel::PushButton ours(icon, text);
    ours.setIconSize({16, 16});
    QPushButton withIcon(icon, text);
    withIcon.setIconSize({16, 16});
    QPushButton textOnly(text);

    // The icon fits once the text, the icon and 4 px of spacing are narrower than the contents.
    const int iFull = ours.fontMetrics().boundingRect(text).width() + 16 + 4 + contentsMargin(ours);
    const QSize size(iFull + extraWidth, 30);
    QCOMPARE(picture(ours, size), picture(iconShown ? withIcon : textOnly, size));
    QVERIFY(picture(withIcon, size) != picture(textOnly, size));
}

void ButtonTest::customToolTipOverridesTheProperty_data()
{
    QTest::addColumn<bool>("toolButton");

    QTest::newRow("push button") << false;
    QTest::newRow("tool button") << true;
}

void ButtonTest::customToolTipOverridesTheProperty()
{
    QFETCH(bool, toolButton);

    std::unique_ptr<QAbstractButton> pButton;
    std::function<void(const QString &)> setCustom;
    if (toolButton) {
        auto *pTool = new vorel::ToolButton;
        setCustom = [pTool](const QString &text) { pTool->setCustomToolTip(text); };
        pButton.reset(pTool);
    } else {
        auto *pPush = new vorel::PushButton;
        setCustom = [pPush](const QString &text) { pPush->setCustomToolTip(text); };
        pButton.reset(pPush);
    }
    pButton->setToolTip("Records to the archive");
    pButton->show();

    askForToolTip(*pButton);
    QCOMPARE(QToolTip::text(), "Records to the archive");

    setCustom("Camera 3 is offline");
    askForToolTip(*pButton);
    QTRY_COMPARE(QToolTip::text(), "Camera 3 is offline");

    setCustom("");
    askForToolTip(*pButton);
    QTRY_COMPARE(QToolTip::text(), "Records to the archive");
}

void ButtonTest::reportsHovering()
{
    vorel::PushButton button;
    support::SignalLog log(&button);

    QApplication::sendEvent(&button, std::make_unique<QEvent>(QEvent::Enter).get());
    QApplication::sendEvent(&button, std::make_unique<QEvent>(QEvent::Leave).get());
    QCOMPARE(log.take(), "SignalMouseEnter SignalMouseLeave");
}

void ButtonTest::classNamesForStyleSheets()
{
    QCOMPARE(vorel::CommandButton().metaObject()->className(), "vorel::CommandButton");
    QCOMPARE(vorel::IconToolButton().metaObject()->className(), "vorel::IconToolButton");
    // It has no meta-object of its own, so type selectors take it for a plain tool button.
    QCOMPARE(vorel::FilePathButton().metaObject()->className(), "QToolButton");
}

void ButtonTest::delayButtonReportsTheLastRelease()
{
    vorel::DelayButton button("Snapshot");
    button.SetResponseTime(300);
    support::SignalLog log(&button, {"clicked", "SignalDelayRelease"});

    QElapsedTimer sinceLastRelease;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(&button, Qt::LeftButton);
        sinceLastRelease.start();
        QTest::qWait(100);
    }
    QCOMPARE(log.take(), "clicked(false) clicked(false) clicked(false)");
    QCOMPARE(nextSignals(log), "SignalDelayRelease");
    QVERIFY(sinceLastRelease.elapsed() >= 280);
    QTest::qWait(400);
    QCOMPARE(log.take(), "");
}

void ButtonTest::delayButtonWaitsWhileChecked()
{
    vorel::DelayButton button("Hold alarm");
    button.setCheckable(true);
    button.SetResponseTime(50);
    support::SignalLog log(&button, {"SignalDelayRelease"});

    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isChecked());
    QTest::qWait(250);
    QCOMPARE(log.take(), "");

    button.setChecked(false);
    QCOMPARE(nextSignals(log), "SignalDelayRelease");
}

void ButtonTest::delayButtonKeepsTheRunningInterval()
{
    vorel::DelayButton button;
    button.SetResponseTime(400);
    support::SignalLog log(&button, {"SignalDelayRelease"});

    QTest::mouseClick(&button, Qt::LeftButton);
    button.SetResponseTime(50);
    QTest::qWait(200);
    QCOMPARE(log.take(), "");
    QCOMPARE(nextSignals(log), "SignalDelayRelease");

    QElapsedTimer sinceRelease;
    QTest::mouseClick(&button, Qt::LeftButton);
    sinceRelease.start();
    QCOMPARE(nextSignals(log), "SignalDelayRelease");
    QVERIFY(sinceRelease.elapsed() < 300);
}

void ButtonTest::iconButtonPaintsItsPixmapCentred()
{
    vorel::IconButton button;
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QWidget blank;
    const QImage empty = picture(blank, {30, 20});
    QCOMPARE(picture(button, {30, 20}), empty);

    QPixmap red(10, 6);
    red.fill(Qt::red);
    button.SetPixmap(red);
    const QImage image = picture(button, {30, 20});
    QCOMPARE(image.pixelColor(10, 7), QColor(Qt::red));
    QCOMPARE(image.pixelColor(19, 12), QColor(Qt::red));
    QCOMPARE(image.pixelColor(9, 7), empty.pixelColor(9, 7));
    QCOMPARE(image.pixelColor(20, 12), empty.pixelColor(20, 12));
    QCOMPARE(image.pixelColor(10, 13), empty.pixelColor(10, 13));

    // Drawn for a dense screen, the same pixmap covers the same place.
    QPixmap dense(20, 12);
    dense.fill(Qt::red);
    dense.setDevicePixelRatio(2);
    button.SetPixmap(dense);
    QCOMPARE(picture(button, {30, 20}), image);
}

void ButtonTest::iconButtonFadesOnlyWithAnimationOn()
{
    vorel::IconButton button;
    QCOMPARE(button.GetIconOpacity(), 1.0f);
    QPixmap red(10, 10);
    red.fill(Qt::red);
    button.SetPixmap(red);
    const QPoint centre(15, 10);

    button.AnimateShow(false);
    QTRY_COMPARE(button.GetIconOpacity(), 0.0f);
    QCOMPARE(picture(button, {30, 20}).pixelColor(centre), QColor(Qt::red));

    button.SetOpenAnimation(true);
    QVERIFY(picture(button, {30, 20}).pixelColor(centre) != QColor(Qt::red));
    button.AnimateShow(true);
    QTRY_COMPARE(button.GetIconOpacity(), 1.0f);
    QCOMPARE(picture(button, {30, 20}).pixelColor(centre), QColor(Qt::red));

    button.setProperty("m_fIconOpacity", 0.5f);
    const QColor half = picture(button, {30, 20}).pixelColor(centre);
    QVERIFY(half != QColor(Qt::red) && half.red() > half.green() + 60);
}

void ButtonTest::clickGuardSwallowsFastClicks()
{
    vorel::ToolButton button;
    support::SignalLog log(&button, {"clicked"});

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(log.take(), "clicked(false) clicked(false)");

    button.SetClickIntervalEnable(true);
    button.SetClickInterval(300);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::qWait(100);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(log.take(), "clicked(false)");
    QVERIFY(!button.isDown());

    QTest::qWait(300);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(log.take(), "clicked(false)");

    button.SetClickIntervalEnable(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(log.take(), "clicked(false)");
}

void ButtonTest::visibleIsAProperty()
{
    QWidget window;
    vorel::ToolButton button(&window);
    window.show();

    QVERIFY(button.setProperty("visible", false));
    QVERIFY(button.isHidden());
    QVERIFY(button.setProperty("visible", true));
    QVERIFY(button.isVisible());
    QCOMPARE(button.property("visible"), QVariant(true));
}

void ButtonTest::delayedEnterNeedsTheRestingPointer()
{
    QWidget window;
    window.resize(200, 100);
    vorel::DelayMouseEnterToolButton button(&window);
    button.setGeometry(20, 20, 40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    support::SignalLog log(&button);

    QCursor::setPos(button.mapToGlobal(QPoint(5, 5)));
    QVERIFY(button.IsMouseIn());
    QElapsedTimer sinceEnter;
    sinceEnter.start();
    QApplication::sendEvent(&button, std::make_unique<QEvent>(QEvent::Enter).get());
    QCOMPARE(log.take(), "");
    QCOMPARE(nextSignals(log), "SignalMouseEnter");
    QVERIFY(sinceEnter.elapsed() >= 450); // a coarse timer may fire 5 % early
    QApplication::sendEvent(&button, std::make_unique<QEvent>(QEvent::Leave).get());
    QCOMPARE(log.take(), "SignalMouseLeave");

    // Passing over it quickly only reports the leave.
    QApplication::sendEvent(&button, std::make_unique<QEvent>(QEvent::Enter).get());
    QApplication::sendEvent(&button, std::make_unique<QEvent>(QEvent::Leave).get());
    QTest::qWait(600);
    QCOMPARE(log.take(), "SignalMouseLeave");
}

HALVEX_TEST_MAIN(ButtonTest)
#include "ButtonTest.moc"
