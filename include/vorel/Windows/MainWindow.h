#pragma once

#include <vorel/Export.h>

#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace vorel {

class ToolMainWindow;

namespace detail {
class FrameResizer;
}

/// A main window that can lay a cover over its whole client area, to block input while it is busy, and that
/// the user resizes by its edges when it is frameless.
///
/// The cover is a vorel::CoverWidget named "MainWindow__CoverWidget", styled by the host. Covering has no count:
/// one disableCover() uncovers the window, however many AutoCoverIt guards are still alive.
class HALVEX_EXPORT MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    /// Covers a main window while it lives: the scope of some long work.
    class HALVEX_EXPORT AutoCoverIt
    {
    public:
        /// Covers the window and, with `processEvents`, lets the event loop paint the cover once before the work
        /// starts. A null window makes a guard that does nothing; so does a window deleted meanwhile.
        AutoCoverIt(vorel::MainWindow *window, bool processEvents);
        /// Uncovers the window and, if asked, processes events once more.
        virtual ~AutoCoverIt();

        AutoCoverIt &operator=(const AutoCoverIt &other);

    private:
        /// A copy guards nothing.
        AutoCoverIt(const AutoCoverIt &other);

        QPointer<vorel::MainWindow> m_pWindow;
        bool m_bProcessEvents = false;
    };

    explicit MainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindow() override;

    bool covered() const;

public Q_SLOTS:
    void setCover(bool coverIt);
    /// Shows the cover over the whole window, above everything else in it.
    void enableCover();
    void disableCover();
    /// Whether a drag anywhere in the window moves it (off at first), and whether its edges resize it (on).
    void setWindowAtrrib(bool move, bool resize);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class ToolMainWindow;

    QWidget *m_pCover = nullptr;
    bool m_bCovered = false;
    std::unique_ptr<detail::FrameResizer> m_pResizer;
};

} // namespace vorel
