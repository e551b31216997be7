#pragma once

#include <vorel/Export.h>

#include <QDockWidget>
#include <QPointer>

namespace vorel {

/// A dock that the user may move and float but not close, and that can show a title widget of the host's only
/// while floating.
///
/// The title widget is not placed anywhere: the host puts it where it likes, and the dock only shows and hides
/// it. It starts hidden, and every second change of the dock's native window (floating, docking back) toggles it.
class HALVEX_EXPORT DockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit DockWidget(QWidget *parent = nullptr);
    ~DockWidget() override;

    void SetWidget(QWidget *widget);
    /// Keeps the title widget and hides it; always sets the window title. Null keeps no title widget.
    void SetTitleWidget(QWidget *titleWidget, const QString &title);

protected:
    bool event(QEvent *pEvent) override;

private:
    QPointer<QWidget> m_pTitleWidget;
    bool m_bTitleShown = false;
    int m_iEventCount = 0;
};

} // namespace vorel
