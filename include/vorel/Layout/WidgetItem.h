#pragma once

#include <vorel/Export.h>

#include <QWidgetItem>

namespace vorel {

/// A widget layout item that centres its widget on the whole parent widget rather than on its own cell.
///
/// With Qt::AlignHCenter in the placement alignment, a title stays in the middle of its bar even when buttons on
/// one side make its cell off-centre; it is never moved left of its cell, but may reach past the cell's right
/// edge. Any other placement behaves as QWidgetItem does. The placement alignment is given once, to the
/// constructor, and is kept apart from alignment(), which stays as the layout sets it. Layout direction is not
/// consulted.
class HALVEX_EXPORT WidgetItem : public QWidgetItem
{
public:
    WidgetItem(QWidget *widget, Qt::Alignment alignment);

    void setGeometry(const QRect &rect) override;

private:
    QSize placedSize(const QRect &rect) const;

    Qt::Alignment m_placement = {};
};

} // namespace vorel
