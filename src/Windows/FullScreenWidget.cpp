#include <vorel/Windows/FullScreenWidget.h>

#include <QKeyEvent>

namespace vorel {

namespace {

constexpr Qt::WindowFlags kWindowTypeBits = Qt::Window | Qt::SubWindow;

// The two bits of Qt::SubWindow (0x12). Added to Qt::Window they give the window type 0x13, which has no name
// but makes a top-level window that takes focus and keys.
constexpr Qt::WindowFlags kSubWindowBits = Qt::SubWindow;

} // namespace

FullScreenWidget::FullScreenWidget(QWidget *parent)
    : QWidget(parent)
    , m_iWindowType(int(windowFlags() & kWindowTypeBits))
{}

FullScreenWidget::~FullScreenWidget()
{
    // The window may be under destruction itself, deleting us as its child: show it only once that has settled.
    if (m_pHiddenWindow && IsFullScreen())
        QMetaObject::invokeMethod(m_pHiddenWindow, "show", Qt::QueuedConnection);
}

bool FullScreenWidget::IsFullScreen() const
{
    return property("_zub_WidgetSizeFactory_").toUInt() == 2;
}

void FullScreenWidget::EnterFullScreen()
{
    if (!IsFullScreen())
        coverScreen();
    emit SignalScreenChanged();
}

void FullScreenWidget::ExitFullScreen()
{
    if (IsFullScreen())
        returnToWindow();
    emit SignalScreenChanged();
}

void FullScreenWidget::SetFullScreen(bool bFullScreen)
{
    if (bFullScreen)
        EnterFullScreen();
    else
        ExitFullScreen();
}

void FullScreenWidget::OnChangeScreen()
{
    SetFullScreen(!IsFullScreen());
}

void FullScreenWidget::coverScreen()
{
    const Qt::WindowFlags flags = windowFlags();
    m_iWindowType = int(flags & kWindowTypeBits);
    const Qt::WindowFlags fullScreen = flags | Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // Without a parent the state never becomes full screen, so every call comes here again: set the bits, as a
    // toggle would undo the last call.
    setWindowFlags(parentWidget() ? fullScreen ^ kSubWindowBits : fullScreen | kSubWindowBits);
    ShowFullScreen(this, false);
    show();
    if (QWidget *pParent = parentWidget()) {
        m_pHiddenWindow = pParent->window();
        m_pHiddenWindow->hide();
    }
}

void FullScreenWidget::returnToWindow()
{
    const Qt::WindowFlags flags = windowFlags();
    setWindowFlags((flags ^ (Qt::WindowStaysOnTopHint | kWindowTypeBits)) | Qt::WindowFlags(m_iWindowType));
    ShowNormal(this, QSize(-1, -1), false);
    if (m_pHiddenWindow)
        std::exchange(m_pHiddenWindow, nullptr)->show();
    // Changing the flags hid the panel.
    show();
}

void FullScreenWidget::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        SetFullScreen(false);
        pEvent->accept();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}

void FullScreenWidget::closeEvent(QCloseEvent *pEvent)
{
    // Closed while covering the screen: back into the window, which would stay hidden otherwise. The close
    // then hides the panel in its place.
    const QPointer<FullScreenWidget> pAlive(this);
    if (IsFullScreen())
        ExitFullScreen();
    if (pAlive)
        QWidget::closeEvent(pEvent);
}

} // namespace vorel
