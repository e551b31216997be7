#include "Dialogs/ToastWindow.h"

#include "Common/ScreenPlacement.h"

#include <vorel/Common/Placement.h>

#include <QUrl>
#include <QWidget>

namespace vorel::detail {
namespace {

constexpr Qt::WindowFlags kToastFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

} // namespace

QWidget *toastOwner(QWidget *pParent)
{
    if (!pParent || pParent->isModal())
        return pParent;
    return GetIndependentWindow(pParent, nullptr);
}

QPoint bottomRightCorner(const QRect &area, QSize size)
{
    return {area.right() - size.width(), area.bottom() - size.height()};
}

void placeToast(QWidget *pToast, QWidget *pOwner, QWidget *pParent)
{
    // Setting the same parent again would hide the toast and make it flicker.
    if (pToast->parentWidget() != pOwner)
        pToast->setParent(pOwner, kToastFlags);
    const QVector<ScreenArea> screens = currentScreens();
    if (const ScreenArea *pScreen = screenOf(screens, pParent))
        pToast->move(bottomRightCorner(pScreen->available, pToast->size()));
}

QString folderLink(const QString &strPath, const QString &strShown, const QString &strStyle)
{
    const int iSlash = strPath.lastIndexOf('/');
    // A file at the root keeps its "/", so that the link still names a folder.
    const QString strFolder = iSlash < 0 ? strPath : strPath.left(qMax(iSlash, 1));
    const QString strHref = QUrl::fromLocalFile(strFolder).toString(QUrl::FullyEncoded);
    return QString("<a href=\"%1\" style=\"%2\">%3</a>")
        .arg(strHref.toHtmlEscaped(), strStyle.toHtmlEscaped(), strShown.toHtmlEscaped());
}

} // namespace vorel::detail
