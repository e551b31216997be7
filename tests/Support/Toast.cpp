#include "Support/Toast.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

namespace support {
namespace {

// Found by class name, so that tests of areas below the dialogs need not link them.
bool isToast(const QWidget *pWidget)
{
    return pWidget->inherits("vorel::InformationDlg");
}

} // namespace

QString toastText()
{
    for (QWidget *pWidget : QApplication::topLevelWidgets()) {
        if (isToast(pWidget) && pWidget->isVisible())
            return pWidget->findChild<QTextBrowser *>("m_pLabelPath")->toPlainText();
    }
    return QString();
}

void dropToasts()
{
    QList<QPointer<QWidget>> toasts;
    for (QWidget *pWidget : QApplication::topLevelWidgets()) {
        if (isToast(pWidget))
            toasts << pWidget;
    }
    // A toast deleted along with another one is skipped.
    for (const QPointer<QWidget> &pToast : toasts)
        delete pToast.data();
}

} // namespace support
