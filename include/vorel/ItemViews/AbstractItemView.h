#pragma once

#include <vorel/Export.h>
#include <vorel/ItemViews/ItemDataRole.h>

#include <QBasicTimer>
#include <QColor>
#include <QTreeView>

namespace vorel {

/// The base of the library's tree and table views: a QTreeView with the library's scroll bars, a check-all
/// header (vorel::HeaderView), a vorel::AbstractItemViewDelegate, a line under each row and, on request, one
/// column kept fitted to its contents.
///
/// Mouse and hover events over a cell go to the cell's delegate when it is a vorel::AbstractItemViewDelegate:
/// the view invokes its slots OnMouseEvent and OnHoverEvent by name. A left release emits SignalClicked(index),
/// also for an invalid index, and then, when the delegate's answer names a cell pixmap, SignalClicked(index,
/// role). Other delegates are neither asked nor told, but the click signals still fire.
///
/// Style sheets set the grid colour as the property `m_colorGridLine`.
class HALVEX_EXPORT AbstractItemView : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorGridLine MEMBER m_colorGridLine DESIGNABLE true STORED true)

public:
    explicit AbstractItemView(QWidget *parent = nullptr);
    ~AbstractItemView() override;

    /// Whether the delegate draws the line under each row; takes effect at the next repaint.
    void ShowGridLine(bool bShow);
    void SetGridLineColor(const QColor &color);
    QColor GetGridLineColor() const;
    /// Keeps the column fitted to its contents, 50 ms after the last change, scroll, expansion or resize; -1
    /// keeps none.
    void SetColumnResizeToContents(int iColumn);

Q_SIGNALS:
    /// Re-emits the header's SignalCheckStateChanged.
    void SignalHeaderCheckStateChanged(Qt::CheckState enumCheckState);
    /// Re-emitted for a table delegate, when a cell edit is committed.
    void SignalEditingFinished(const QModelIndex &miIndex);
    void SignalComboBoxTextChanged(const QModelIndex &miIndex);
    /// A left click on a cell pixmap, after SignalClicked(index).
    void SignalClicked(const QModelIndex &miIndex, vorel::ItemDataRole enumTypeRole);
    /// Every left-button release over the viewport, also over no row and at each release of a double click.
    void SignalClicked(const QModelIndex &miIndex);
    void SignalDoubleClicked(const QModelIndex &miIndex);
    /// Emitted before the view's own handling of the new current index.
    void SignalCurrentChanged(const QModelIndex &miCurrent, const QModelIndex &miPrevious);

protected Q_SLOTS:
    /// Calls the three-argument handler with no roles.
    void dataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight);
    void rowsInserted(const QModelIndex &miParent, int iStart, int iEnd) override;
    void rowsAboutToBeRemoved(const QModelIndex &miParent, int iStart, int iEnd) override;
    void currentChanged(const QModelIndex &miCurrent, const QModelIndex &miPrevious) override;

protected:
    void dataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight,
                     const QVector<int> &roles) override;
    void timerEvent(QTimerEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    bool viewportEvent(QEvent *pEvent) override;
    void drawRow(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private Q_SLOTS:
    void OnResizeColumnToContents();

private:
    QStyleOptionViewItem CellOption(const QModelIndex &index) const;
    void HandOverMouseEvent(QMouseEvent *pEvent);
    void HandOverHoverEvent(QHoverEvent *pEvent);

    bool m_bShowGridLine = true;
    QColor m_colorGridLine{214, 214, 214};
    int m_iAutoFitColumn = -1;
    QBasicTimer m_timerAutoFit;
};

} // namespace vorel
