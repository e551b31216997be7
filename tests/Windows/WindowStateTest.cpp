#include "Support/TestMain.h"

#include <vorel/Windows/WidgetSizeFactory.h>

#include <QScreen>
#include <QWidget>

namespace {

const QRect g_rectStart(40, 50, 320, 240);

/// Opens the protected forms, as the full-screen widget does.
class Factory : public vorel::WidgetSizeFactory
{
public:
    using WidgetSizeFactory::ShowFullScreen;
    using WidgetSizeFactory::ShowNormal;
};

QRect globalRect(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

QVariant savedGeometry(const QWidget &widget)
{
    return widget.property("_zub_WidgetGeometry_");
}

} // namespace

class WindowStateTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsNormalUntilChanged();
    void maximisesOnceAndRestoresExactly();
    void restoresToAGivenSizeAtTheSavedCorner();
    void restoresNothingWithoutASavedGeometry_data();
    void restoresNothingWithoutASavedGeometry();
    void fullScreenCoversTheScreen();
    void looseFullScreenFollowsTheParent();

private:
    std::unique_ptr<QWidget> m_pWindow;
    Factory m_factory;
};

void WindowStateTest::init()
{
    // Frameless, as the library's windows are: the state helper moves the window, not a frame.
    m_pWindow = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    m_pWindow->setGeometry(g_rectStart);
    m_pWindow->show();
    m_factory = Factory();
}

void WindowStateTest::cleanup()
{
    m_pWindow.reset();
}

void WindowStateTest::readsNormalUntilChanged()
{
    QVERIFY(!m_factory.IsMaximized(m_pWindow.get()));
    QVERIFY(!m_factory.IsFullScreen(m_pWindow.get()));
    QVERIFY(!m_factory.IsMinimized(nullptr));
    m_factory.ShowMaximized(nullptr);
    m_factory.ShowNormal(nullptr, QSize(-1, -1));
}

void WindowStateTest::maximisesOnceAndRestoresExactly()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    m_factory.ShowMaximized(m_pWindow.get());
    QCOMPARE(globalRect(*m_pWindow), available);
    QCOMPARE(m_pWindow->minimumSize(), available.size());
    QCOMPARE(m_pWindow->maximumSize(), available.size());
    QVERIFY(m_factory.IsMaximized(m_pWindow.get()));
    QVERIFY(!m_factory.IsFullScreen(m_pWindow.get()));

    // A second maximise does nothing, not even show().
    m_pWindow->hide();
    m_factory.ShowMaximized(m_pWindow.get());
    QVERIFY(m_pWindow->isHidden());

    m_factory.setRestoreSize(QSize(100, 80), QSize(900, 700));
    m_factory.ShowNormal(m_pWindow.get(), QSize(-1, -1));
    QVERIFY(m_pWindow->isVisible());
    QCOMPARE(globalRect(*m_pWindow), g_rectStart);
    QCOMPARE(m_pWindow->minimumSize(), QSize(100, 80));
    QCOMPARE(m_pWindow->maximumSize(), QSize(900, 700));
    QVERIFY(!m_factory.IsMaximized(m_pWindow.get()));
    QCOMPARE(savedGeometry(*m_pWindow), QVariant(QRect()));

    // Nothing is saved any more: the window stays where the user puts it.
    m_pWindow->move(10, 10);
    m_factory.ShowNormal(m_pWindow.get(), QSize(-1, -1));
    QCOMPARE(globalRect(*m_pWindow), QRect(QPoint(10, 10), g_rectStart.size()));
}

void WindowStateTest::restoresToAGivenSizeAtTheSavedCorner()
{
    m_factory.ShowMaximized(m_pWindow.get());
    m_factory.ShowNormal(m_pWindow.get(), QSize(500, 400));
    QCOMPARE(globalRect(*m_pWindow), QRect(g_rectStart.topLeft(), QSize(500, 400)));
    QCOMPARE(m_pWindow->minimumSize(), QSize(0, 0));
    QCOMPARE(m_pWindow->maximumSize(), QSize(10000, 10000));
}

void WindowStateTest::restoresNothingWithoutASavedGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("empty") << QSize(0, 0) << g_rectStart.size();
    QTest::newRow("one side negative") << QSize(200, -1) << g_rectStart.size();
    QTest::newRow("a real size") << QSize(200, 150) << QSize(200, 150);
}

void WindowStateTest::restoresNothingWithoutASavedGeometry()
{
    QFETCH(QSize, size);
    QFETCH(QSize, expected);

    m_factory.ShowNormal(m_pWindow.get(), size);
    QCOMPARE(m_pWindow->size(), expected);
    QCOMPARE(m_pWindow->pos(), g_rectStart.topLeft());
    QCOMPARE(m_pWindow->property("_zub_WidgetSizeFactory_"), QVariant(0u));
}

void WindowStateTest::fullScreenCoversTheScreen()
{
    m_factory.ShowFullScreen(m_pWindow.get());
    QCOMPARE(globalRect(*m_pWindow), QGuiApplication::primaryScreen()->geometry());
    QVERIFY(m_factory.IsFullScreen(m_pWindow.get()));
    QVERIFY(!m_factory.IsMaximized(m_pWindow.get()));

    m_factory.ShowNormal(m_pWindow.get(), QSize(-1, -1));
    QCOMPARE(globalRect(*m_pWindow), g_rectStart);
}

void WindowStateTest::looseFullScreenFollowsTheParent()
{
    QWidget orphan;
    orphan.resize(50, 40);
    m_factory.ShowFullScreen(&orphan, false);
    QVERIFY(orphan.isVisible());
    QCOMPARE(orphan.size(), QSize(50, 40));
    QVERIFY(!m_factory.IsFullScreen(&orphan));

    auto *pPanel = new QWidget(m_pWindow.get());
    pPanel->setGeometry(5, 5, 30, 20);
    m_factory.ShowFullScreen(pPanel, false);
    QCOMPARE(pPanel->geometry(), QGuiApplication::primaryScreen()->geometry());
    QVERIFY(m_factory.IsFullScreen(pPanel));
    QVERIFY(!savedGeometry(*pPanel).isValid());

    // No saved geometry: the restore with (-1, -1) leaves the panel as it is.
    m_factory.ShowNormal(pPanel, QSize(-1, -1), false);
    QCOMPARE(pPanel->geometry(), QGuiApplication::primaryScreen()->geometry());
}

HALVEX_TEST_MAIN(WindowStateTest)
#include "WindowStateTest.moc"
