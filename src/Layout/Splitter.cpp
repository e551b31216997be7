#include <vorel/Layout/Splitter.h>
#include <vorel/Layout/SplitterHandle.h>

namespace vorel {

Splitter::Splitter(QWidget *parent)
    : QSplitter(parent)
{}

Splitter::Splitter(Qt::Orientation orientation, QWidget *parent)
    : QSplitter(orientation, parent)
{}

QSplitterHandle *Splitter::createHandle()
{
    auto *pHandle = new SplitterHandle(orientation(), this);
    pHandle->setID(++m_iHandleCount);
    connect(pHandle, &SplitterHandle::signalSpreadChanged, this, &Splitter::onShowUpChanged);
    return pHandle;
}

void Splitter::onShowUpChanged(bool value)
{
    if (count() != 2)
        return;
    const QList<int> current = sizes();
    const int iTotal = current.at(0) + current.at(1);
    if (value) {
        // An empty second pane has no share to remember; the one from before still tells how to reopen it.
        if (current.at(1) != 0)
            m_dRatio = double(current.at(0)) / iTotal;
        m_bFoldedByButton = true;
        setSizes({iTotal, 0});
        return;
    }
    const int iFirst = int(m_dRatio * iTotal);
    setSizes({iFirst, iTotal - iFirst});
}

void Splitter::onBottomHeightZero(bool isZero)
{
    auto *pHandle = qobject_cast<SplitterHandle *>(handle(1));
    if (!pHandle)
        return;
    if (m_bFoldedByButton) {
        m_bFoldedByButton = false;
        return;
    }
    pHandle->setShowUp(isZero);
}

} // namespace vorel
