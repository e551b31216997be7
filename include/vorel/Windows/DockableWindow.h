#pragma once

#include <vorel/Export.h>

#include <QObject>
#include <QPointer>

namespace vorel {

class DockWidget;

/// Turns a host panel laid out with a QGridLayout into one that carries a dockable, floatable side panel.
///
/// The widgets of the panel's grid move into the central area of a frameless QMainWindow that takes their place
/// at (0, 0), each in the cell where its top-left corner was: spans are dropped. The content is docked beside
/// them in one DockWidget, created by the first call and reused by later ones.
class HALVEX_EXPORT DockableWindow : public QObject
{
    Q_OBJECT

public:
    explicit DockableWindow(QObject *parent = nullptr);
    ~DockableWindow() override;

    /// Does nothing without a host and content, when the content has no native window to find it by, or when
    /// the host's layout is not a grid. Docking at the left or right allows those two areas; anywhere else
    /// allows the top and bottom.
    void SetDockWidget(QWidget *host, QWidget *content, Qt::DockWidgetArea area, QWidget *titleWidget,
                       const QString &title);
    void SetAllowedAreas(Qt::DockWidgetAreas areas);

private:
    QPointer<DockWidget> m_pDockWidget;
};

} // namespace vorel
