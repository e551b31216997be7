#pragma once

#include <QPointer>
#include <QWidget>

namespace vorel {

/// Wraps a widget without margins and takes its size hints from it, for a dock's title bar.
class DockWidgetTitle : public QWidget
{
public:
    DockWidgetTitle(QWidget *wrapped, QWidget *parent = nullptr);

    /// Those of the wrapped widget; invalid once it is gone.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QPointer<QWidget> m_pWrapped;
};

} // namespace vorel
