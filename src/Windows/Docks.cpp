#include <vorel/Windows/DockWidget.h>
#include <vorel/Windows/DockableWindow.h>

#include "Windows/DockWidgetTitle.h"

#include <QEvent>
#include <QGridLayout>
#include <QMainWindow>
#include <QSet>
#include <QStackedWidget>

namespace vorel {
namespace {

Qt::DockWidgetAreas areasBeside(Qt::DockWidgetArea area)
{
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
        return Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
    return Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea;
}

// Moves each widget of the host's grid into the same cell of the new grid, once: a spanning widget lands in its
// top-left cell alone. The host's grid lets go of it first, whether it has laid it out yet or not.
void moveGridWidgets(QGridLayout *pFrom, QGridLayout *pTo)
{
    QSet<QWidget *> moved;
    for (int iRow = 0; iRow < pFrom->rowCount(); ++iRow) {
        for (int iColumn = 0; iColumn < pFrom->columnCount(); ++iColumn) {
            QLayoutItem *pItem = pFrom->itemAtPosition(iRow, iColumn);
            QWidget *pWidget = pItem ? pItem->widget() : nullptr;
            if (!pWidget || moved.contains(pWidget))
                continue;
            moved.insert(pWidget);
            pFrom->removeWidget(pWidget);
            pTo->addWidget(pWidget, iRow, iColumn);
        }
    }
}

} // namespace

DockableWindow::DockableWindow(QObject *parent)
    : QObject(parent)
{}

DockableWindow::~DockableWindow() = default;

void DockableWindow::SetDockWidget(QWidget *host, QWidget *content, Qt::DockWidgetArea area, QWidget *titleWidget,
                                   const QString &title)
{
    if (!host || !content)
        return;
    // The native window also makes the dock report two native changes per float or dock, which toggles the
    // title widget.
    if (!QWidget::find(content->winId()))
        return;
    auto *pHostGrid = qobject_cast<QGridLayout *>(host->layout());
    if (!pHostGrid)
        return;

    auto *pStack = new QStackedWidget(host);
    auto *pWindow = new QMainWindow;
    pWindow->setContextMenuPolicy(Qt::NoContextMenu);
    auto *pCentral = new QWidget(pWindow);
    auto *pGrid = new QGridLayout(pCentral);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setHorizontalSpacing(pHostGrid->horizontalSpacing());
    pGrid->setVerticalSpacing(pHostGrid->verticalSpacing());
    moveGridWidgets(pHostGrid, pGrid);

    pHostGrid->addWidget(pStack, 0, 0);
    pWindow->setCentralWidget(pCentral);
    pStack->addWidget(pWindow);
    pWindow->update();

    if (!m_pDockWidget)
        m_pDockWidget = new DockWidget(pWindow);
    m_pDockWidget->setWidget(content);
    if (titleWidget)
        m_pDockWidget->SetTitleWidget(titleWidget, title);
    m_pDockWidget->setAllowedAreas(areasBeside(area));
    pWindow->addDockWidget(area, m_pDockWidget);
}

void DockableWindow::SetAllowedAreas(Qt::DockWidgetAreas areas)
{
    if (m_pDockWidget)
        m_pDockWidget->setAllowedAreas(areas);
}

DockWidget::DockWidget(QWidget *parent)
    : QDockWidget(parent)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

DockWidget::~DockWidget() = default;

void DockWidget::SetWidget(QWidget *widget)
{
    setWidget(widget);
}

void DockWidget::SetTitleWidget(QWidget *titleWidget, const QString &title)
{
    m_pTitleWidget = titleWidget;
    if (titleWidget) {
        m_bTitleShown = false;
        titleWidget->hide();
    }
    setWindowTitle(title);
}

bool DockWidget::event(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::WinIdChange && m_pTitleWidget && ++m_iEventCount == 2) {
        m_bTitleShown = !m_bTitleShown;
        m_pTitleWidget->setVisible(m_bTitleShown);
        m_iEventCount = 0;
    }
    return QDockWidget::event(pEvent);
}

DockWidgetTitle::DockWidgetTitle(QWidget *wrapped, QWidget *parent)
    : QWidget(parent)
    , m_pWrapped(wrapped)
{
    auto *pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    if (wrapped)
        pLayout->addWidget(wrapped, 0, 0);
}

QSize DockWidgetTitle::sizeHint() const
{
    return m_pWrapped ? m_pWrapped->sizeHint() : QSize();
}

QSize DockWidgetTitle::minimumSizeHint() const
{
    return m_pWrapped ? m_pWrapped->minimumSizeHint() : QSize();
}

} // namespace vorel
