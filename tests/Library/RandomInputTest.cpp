#include "Support/Input.h"
#include "Support/TestMain.h"

#include "RandomInput.h"

#include "PublicHeaders.inc"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDrag>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <type_traits>

namespace randominput {

std::vector<Entry> &registry()
{
    static std::vector<Entry> entries;
    return entries;
}

Registration::Registration(std::vector<Entry> entries)
{
    for (Entry &entry : entries)
        registry().push_back(std::move(entry));
}

} // namespace randominput

namespace {

// Set HALVEX_RANDOM_STEPS to run longer and HALVEX_RANDOM_SEED to repeat a failing run.
int stepsPerWidget()
{
    bool bOk = false;
    const int iSteps = qEnvironmentVariableIntValue("HALVEX_RANDOM_STEPS", &bOk);
    return bOk && iSteps > 0 ? iSteps : 25;
}

quint32 baseSeed()
{
    bool bOk = false;
    const uint uSeed = qEnvironmentVariable("HALVEX_RANDOM_SEED").toUInt(&bOk);
    return bOk ? uSeed : 20261229;
}

const Qt::Key g_keys[] = {Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape,
                          Qt::Key_Space,     Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,
                          Qt::Key_Home,      Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete,
                          Qt::Key_Backspace, Qt::Key_A,       Qt::Key_C,      Qt::Key_V,        Qt::Key_Z,
                          Qt::Key_1,         Qt::Key_Period,  Qt::Key_F2,     Qt::Key_Plus,     Qt::Key_Minus};

const Qt::KeyboardModifiers g_modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};

const Qt::MouseButton g_buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

/// Closes what would stop the run: any modal window, and popups and drags that a handler runs in an event loop
/// of its own. A popup merely shown stays open for the hands to use.
class Closer
{
public:
    Closer()
        : m_iOuterLoops(QThread::currentThread()->loopLevel())
    {
        m_timer.callOnTimeout([this] { closeBlocking(); });
        m_timer.start(5);
    }

private:
    void closeBlocking()
    {
        if (QWidget *pModal = QApplication::activeModalWidget()) {
            if (auto *pDialog = qobject_cast<QDialog *>(pModal))
                pDialog->reject();
            else
                pModal->close();
        }
        if (QThread::currentThread()->loopLevel() <= m_iOuterLoops) {
            m_iNestedTicks = 0;
            return;
        }
        if (QWidget *pPopup = QApplication::activePopupWidget())
            pPopup->close();
        // A drag runs a loop that ends on a key or a release; Escape cancels it. A text drag without a focus
        // window hears no key, so it is cancelled outright.
        if (++m_iNestedTicks % 20 == 0) {
            QDrag::cancel();
            if (QWindow *pWindow = QGuiApplication::focusWindow())
                QTest::keyClick(pWindow, Qt::Key_Escape);
            else if (QWidget *pFocus = QApplication::focusWidget())
                QTest::keyClick(pFocus, Qt::Key_Escape);
        }
    }

    const int m_iOuterLoops;
    int m_iNestedTicks = 0;
    QTimer m_timer;
};

/// Sends one widget a seeded run of what an operator's hands do.
class Hands
{
public:
    Hands(QWidget *pWidget, quint32 uSeed)
        : m_pWidget(pWidget)
        , m_random(uSeed)
    {}

    void play(int iSteps)
    {
        for (int i = 0; i < iSteps && m_pWidget; ++i) {
            step();
            QCoreApplication::processEvents();
        }
    }

private:
    int below(int iBound) { return iBound > 0 ? int(m_random.bounded(iBound)) : 0; }

    template <typename T, size_t N>
    T pick(const T (&values)[N])
    {
        return values[below(int(N))];
    }

    QPoint somewhere(const QWidget *pTarget) { return {below(pTarget->width()), below(pTarget->height())}; }

    /// Mostly inside the target, sometimes well outside it, where a drag tears things off.
    QPoint anywhere(const QWidget *pTarget)
    {
        if (below(4) != 0)
            return somewhere(pTarget);
        return {below(3 * pTarget->width() + 200) - pTarget->width() - 100,
                below(3 * pTarget->height() + 200) - pTarget->height() - 100};
    }

    /// The widget itself or one of its visible descendants; while a popup is open, mostly the popup or one of its
    /// children, wherever it belongs, as an operator's input would go there.
    QWidget *target()
    {
        QWidget *pRoot = m_pWidget;
        if (QWidget *pPopup = QApplication::activePopupWidget()) {
            if (below(4) != 0)
                pRoot = pPopup;
        }
        QList<QWidget *> candidates;
        for (QWidget *pChild : pRoot->findChildren<QWidget *>()) {
            if (pChild->isVisible())
                candidates << pChild;
        }
        if (candidates.isEmpty() || below(2) == 0)
            return pRoot;
        return candidates.at(below(candidates.size()));
    }

    void step()
    {
        QPointer<QWidget> pTarget = target();
        switch (below(10)) {
        case 0:
        case 1:
            QTest::mouseClick(pTarget, pick(g_buttons), pick(g_modifiers), somewhere(pTarget));
            break;
        case 2:
            support::doubleClick(pTarget, somewhere(pTarget));
            break;
        case 3:
            drag(pTarget);
            break;
        case 4:
            support::turnWheel(pTarget, somewhere(pTarget), below(7) - 3, pick(g_modifiers));
            break;
        case 5:
        case 6:
            type(pTarget);
            break;
        case 7:
            support::moveMouse(pTarget, somewhere(pTarget));
            break;
        case 8:
            resize();
            break;
        case 9:
            showOrHide();
            break;
        }
    }

    void drag(QPointer<QWidget> pTarget)
    {
        const Qt::MouseButton button = pick(g_buttons);
        QTest::mousePress(pTarget, button, {}, somewhere(pTarget));
        for (int i = 0; i < 4 && pTarget; ++i)
            support::moveMouse(pTarget, anywhere(pTarget), button);
        if (pTarget)
            QTest::mouseRelease(pTarget, button, {}, anywhere(pTarget));
    }

    void type(QWidget *pTarget)
    {
        QWidget *pFocus = QApplication::focusWidget();
        const QWidget *pPopup = QApplication::activePopupWidget();
        if (pFocus && (pFocus == m_pWidget || m_pWidget->isAncestorOf(pFocus)))
            pTarget = pFocus;
        if (pFocus && pPopup && (pFocus == pPopup || pPopup->isAncestorOf(pFocus)))
            pTarget = pFocus;
        QTest::keyClick(pTarget, pick(g_keys), pick(g_modifiers));
    }

    /// Showing also brings back the window, which a title's close or minimise button may have hidden.
    void showOrHide()
    {
        const bool bShow = !m_pWidget->isVisible() || below(4) != 0;
        m_pWidget->setVisible(bShow);
        if (bShow && m_pWidget && !m_pWidget->window()->isVisible())
            m_pWidget->window()->show();
    }

    void resize()
    {
        if (below(5) == 0)
            m_pWidget->resize(0, 0);
        else
            m_pWidget->resize(below(900), below(700));
    }

    QPointer<QWidget> m_pWidget;
    QRandomGenerator m_random;
};

template <typename T>
void collectWidget(QStringList &names, const char *szName)
{
    if constexpr (std::is_base_of_v<QWidget, T> && !std::is_abstract_v<T>)
        names << QString::fromLatin1(szName);
}

QtMessageHandler g_nextHandler = nullptr;

// Qt unmaps a window that is resized to 0 x 0 and maps it again at the next size. Under X11 the hands resize
// faster than the window manager answers, and Qt's xcb plugin then reports its own bookkeeping. The offscreen
// plugin cannot raise a window, and says "Unimplemented code." when a shown menu asks it to.
void dropRemapNotice(QtMsgType type, const QMessageLogContext &context, const QString &strMessage)
{
    if (qstrcmp(context.category, "qt.qpa.xcb") == 0 && strMessage.contains("setNetWmStateOnUnmappedWindow"))
        return;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        && strMessage == QLatin1String("Unimplemented code."))
        return;
    g_nextHandler(type, context, strMessage);
}

/// Takes the links that the hands click, so that no file manager or browser starts outside the test.
class LinkSink : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &) {}
};

} // namespace

class RandomInputTest : public QObject
{
    Q_OBJECT

    LinkSink m_links;

private slots:
    void initTestCase()
    {
        qInfo("random input: seed %u, %d steps a widget", baseSeed(), stepsPerWidget());
        for (const char *szScheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(szScheme, &m_links, "open");
        g_nextHandler = qInstallMessageHandler(dropRemapNotice);
    }

    void cleanupTestCase()
    {
        for (const char *szScheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(szScheme);
        qInstallMessageHandler(g_nextHandler);
    }

    void everyExportedWidgetIsDriven()
    {
        QStringList exported;
        using namespace vorel;
#define HALVEX_NAMESPACE(Name) using namespace Name;
#define HALVEX_CLASS(Name) collectWidget<Name>(exported, #Name);
#include "ExportedClasses.inc"
#undef HALVEX_CLASS
#undef HALVEX_NAMESPACE
        QStringList driven;
        for (const randominput::Entry &entry : randominput::registry())
            driven << QString::fromLatin1(entry.szClass);
        QStringList missing;
        for (const QString &strClass : qAsConst(exported)) {
            if (!driven.contains(strClass))
                missing << strClass;
        }
        QVERIFY2(missing.isEmpty(), qPrintable("not driven: " + missing.join(", ")));
    }

    void survivesRandomInput_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("filled");
        const std::vector<randominput::Entry> &entries = randominput::registry();
        for (int i = 0; i < int(entries.size()); ++i) {
            QTest::addRow("%s/empty", entries[size_t(i)].szClass) << i << false;
            QTest::addRow("%s/filled", entries[size_t(i)].szClass) << i << true;
        }
    }

    void survivesRandomInput()
    {
        QFETCH(int, index);
        QFETCH(bool, filled);
        const randominput::Entry &entry = randominput::registry().at(size_t(index));

        Closer closer;
        auto *pHost = new QWidget;
        pHost->resize(900, 700);
        QPointer<QWidget> pWidget = entry.make(pHost, filled);
        QVERIFY(pWidget);
        pHost->show();
        pWidget->show();

        const quint32 uSeed = baseSeed() ^ qHash(QByteArray(QTest::currentDataTag()));
        Hands(pWidget, uSeed).play(stepsPerWidget());

        // The widget goes with whatever popup it left open.
        delete pHost;
        QCoreApplication::processEvents();
        QVERIFY(!pWidget);
    }
};

HALVEX_TEST_MAIN(RandomInputTest)
#include "RandomInputTest.moc"
