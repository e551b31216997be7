#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace vorel::detail {

/// The window that a toast belongs to: a modal parent itself, otherwise the window that holds the parent (null
/// for a top-level or null parent).
QWidget *toastOwner(QWidget *pParent);

/// The top-left corner that puts a window of the size one pixel inside the area's bottom-right corner.
QPoint bottomRightCorner(const QRect &area, QSize size);

/// Makes `pToast` a tool window of the owner, unless it is one already, and moves it into the bottom-right
/// corner of the work area of `pParent`'s screen (the first screen for null).
void placeToast(QWidget *pToast, QWidget *pOwner, QWidget *pParent);

/// A link to the folder of the file, as rich text: the path up to its last "/" (all of it without one) becomes
/// an encoded file URL. `strShown` is the visible text and `strStyle` the link's style; all three are escaped.
QString folderLink(const QString &strPath, const QString &strShown, const QString &strStyle);

} // namespace vorel::detail
