#include <vorel/Common/FileDragFilter.h>

#include <vorel/Common/Paths.h>

#include <QDropEvent>

namespace vorel {

FileDragFilter::FileDragFilter(QObject *parent)
    : QObject(parent)
{}

FileDragFilter::~FileDragFilter() = default;

bool FileDragFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::DragEnter: {
        auto *pDrag = static_cast<QDragEnterEvent *>(pEvent);
        if (GetDragFiles(pDrag->mimeData()).isEmpty())
            break;
        pDrag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *pDrop = static_cast<QDropEvent *>(pEvent);
        const QStringList files = GetDragFiles(pDrop->mimeData());
        pDrop->acceptProposedAction();
        emit SignalDragFileList(files);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace vorel
