#pragma once

#include <vorel/Export.h>

#include <QAbstractItemDelegate>

namespace vorel {

/// Gives the rows it serves a fixed height and draws nothing, so that a row shows only the widget placed on it.
///
/// It declares no meta-object of its own: to Qt it is a QAbstractItemDelegate.
class HALVEX_EXPORT HeightItemDelegate : public QAbstractItemDelegate
{
public:
    HeightItemDelegate(int iHeight, QObject *parent = nullptr);

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    /// 1 pixel wide and the row height high.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_iHeight = 0;
};

} // namespace vorel
