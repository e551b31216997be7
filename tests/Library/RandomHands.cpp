#include "RandomHands.h"

#include "Support/Input.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDrag>
#include <QTest>
#include <QThread>
#include <QWindow>

namespace randominput {
namespace {

const Qt::Key g_keys[] = {Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape,
                          Qt::Key_Space,     Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,
                          Qt::Key_Home,      Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete,
                          Qt::Key_Backspace, Qt::Key_A,       Qt::Key_C,      Qt::Key_V,        Qt::Key_Z,
                          Qt::Key_1,         Qt::Key_Period,  Qt::Key_F2,     Qt::Key_Plus,     Qt::Key_Minus};

const Qt::KeyboardModifiers g_modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};

const Qt::MouseButton g_buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

const char *const g_linkSchemes[] = {"file", "http", "https"};

/// Takes the links that the hands click, so that no file manager or browser starts outside the test.
class LinkSink : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &) {}
};

LinkSink *g_pLinks = nullptr;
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

/// A press and, unless a slot deleted the widget on the press, its release.
void click(const QPointer<QWidget> &pTarget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    QTest::mousePress(pTarget, button, modifiers, pos);
    if (pTarget)
        QTest::mouseRelease(pTarget, button, modifiers, pos);
}

} // namespace

int positiveFromEnvironment(const char *szName, int iFallback)
{
    bool bOk = false;
    const int iValue = qEnvironmentVariableIntValue(szName, &bOk);
    return bOk && iValue > 0 ? iValue : iFallback;
}

quint32 baseSeed()
{
    bool bOk = false;
    const uint uSeed = qEnvironmentVariable("HALVEX_RANDOM_SEED").toUInt(&bOk);
    return bOk ? uSeed : 20261229;
}

Closer::Closer()
    : m_iOuterLoops(QThread::currentThread()->loopLevel())
{
    m_timer.callOnTimeout([this] { closeBlocking(); });
    m_timer.start(5);
}

void Closer::closeBlocking()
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

Surroundings::Surroundings()
{
    g_pLinks = new LinkSink;
    for (const char *szScheme : g_linkSchemes)
        QDesktopServices::setUrlHandler(szScheme, g_pLinks, "open");
    g_nextHandler = qInstallMessageHandler(dropRemapNotice);
}

Surroundings::~Surroundings()
{
    for (const char *szScheme : g_linkSchemes)
        QDesktopServices::unsetUrlHandler(szScheme);
    qInstallMessageHandler(g_nextHandler);
    delete std::exchange(g_pLinks, nullptr);
}

Hands::Hands(QWidget *pWidget, quint32 uSeed)
    : m_pWidget(pWidget)
    , m_random(uSeed)
{}

int Hands::play(int iSteps, const std::function<bool()> &stop)
{
    int iDone = 0;
    for (; iDone < iSteps && m_pWidget && !(stop && stop()); ++iDone) {
        step();
        QCoreApplication::processEvents();
    }
    return iDone;
}

int Hands::below(int iBound)
{
    return iBound > 0 ? int(m_random.bounded(iBound)) : 0;
}

QPoint Hands::somewhere(const QWidget *pTarget)
{
    return {below(pTarget->width()), below(pTarget->height())};
}

/// Mostly inside the target, sometimes well outside it, where a drag tears things off.
QPoint Hands::anywhere(const QWidget *pTarget)
{
    if (below(4) != 0)
        return somewhere(pTarget);
    return {below(3 * pTarget->width() + 200) - pTarget->width() - 100,
            below(3 * pTarget->height() + 200) - pTarget->height() - 100};
}

/// The widget itself or one of its visible descendants; while a popup is open, mostly the popup or one of its
/// children, wherever it belongs, as an operator's input would go there.
QWidget *Hands::target()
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

void Hands::step()
{
    const QPointer<QWidget> pTarget = target();
    switch (below(10)) {
    case 0:
    case 1:
        click(pTarget, pick(g_buttons), pick(g_modifiers), somewhere(pTarget));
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

void Hands::drag(const QPointer<QWidget> &pTarget)
{
    const Qt::MouseButton button = pick(g_buttons);
    QTest::mousePress(pTarget, button, {}, somewhere(pTarget));
    for (int i = 0; i < 4 && pTarget; ++i)
        support::moveMouse(pTarget, anywhere(pTarget), button);
    if (pTarget)
        QTest::mouseRelease(pTarget, button, {}, anywhere(pTarget));
}

void Hands::type(QWidget *pTarget)
{
    QWidget *pFocus = QApplication::focusWidget();
    const QWidget *pPopup = QApplication::activePopupWidget();
    if (pFocus && (pFocus == m_pWidget || m_pWidget->isAncestorOf(pFocus)))
        pTarget = pFocus;
    if (pFocus && pPopup && (pFocus == pPopup || pPopup->isAncestorOf(pFocus)))
        pTarget = pFocus;
    // A key click lets go of a widget that its press deleted.
    QTest::keyClick(pTarget, pick(g_keys), pick(g_modifiers));
}

/// Showing also brings back the window, which a title's close or minimise button may have hidden.
void Hands::showOrHide()
{
    const bool bShow = !m_pWidget->isVisible() || below(4) != 0;
    m_pWidget->setVisible(bShow);
    if (bShow && m_pWidget && !m_pWidget->window()->isVisible())
        m_pWidget->window()->show();
}

void Hands::resize()
{
    if (below(5) == 0)
        m_pWidget->resize(0, 0);
    else
        m_pWidget->resize(below(900), below(700));
}

} // namespace randominput

#include "RandomHands.moc"
