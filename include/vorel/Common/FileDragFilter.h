#pragma once

#include <vorel/Export.h>

#include <QObject>
#include <QStringList>

namespace vorel {

/// Lets a widget take files dropped from a file manager.
///
/// Install it on a widget that accepts drops (QWidget::setAcceptDrops()) and connect SignalDragFileList(). A
/// drag is taken when it carries at least one local file; web links alone are refused.
class HALVEX_EXPORT FileDragFilter : public QObject
{
    Q_OBJECT

public:
    explicit FileDragFilter(QObject *parent = nullptr);
    ~FileDragFilter() override;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

Q_SIGNALS:
    /// A drop on the watched widget, with its local files in the order of the drag's URLs.
    void SignalDragFileList(QStringList strFileList);
};

} // namespace vorel
