#pragma once

#include <QApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPalette>
#include <QWidget>

namespace vorel::detail {

/// The palette of one tip service, shared by the process. Reading and replacing it are locked.
class TipPalette
{
public:
    QPalette get() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_palette;
    }

    void set(const QPalette &palette)
    {
        const QMutexLocker lock(&m_mutex);
        m_palette = palette;
    }

private:
    mutable QMutex m_mutex;
    QPalette m_palette;
};

/// The facade operations over a window class, given the current window of that class (or null).
template <class Label>
struct TipService
{
    static void showText(Label *pTip, const QPoint &pos, const QString &strText, QWidget *pWidget, const QRect &rect)
    {
        if (pTip && pTip->isVisible()) {
            if (strText.isEmpty()) {
                pTip->hideTip();
                return;
            }
            const QPoint point = pWidget ? pWidget->mapFromGlobal(pos) : pos;
            if (pTip->tipChanged(point, strText, pWidget)) {
                pTip->ReuseTip(strText);
                pTip->setTipRect(pWidget, rect);
                pTip->placeTip(pos, pWidget);
            }
            return;
        }
        if (strText.isEmpty())
            return;
        pTip = new Label(strText, pWidget);
        pTip->setTipRect(pWidget, rect);
        pTip->placeTip(pos, pWidget);
        pTip->show();
    }

    static void hideTipImmediately(Label *pTip)
    {
        if (isVisible(pTip))
            pTip->hide();
    }

    static bool isVisible(const Label *pTip) { return pTip && pTip->isVisible(); }

    static QString text(const Label *pTip) { return pTip ? pTip->text() : QString(); }

    /// Made on first use; the compiler locks that creation.
    static TipPalette &palette()
    {
        static TipPalette store;
        return store;
    }

    static void setPalette(Label *pTip, const QPalette &palette)
    {
        TipService::palette().set(palette);
        if (pTip)
            pTip->setPalette(palette);
    }

    /// Also under the window's own class name: the font lookup of a widget goes by the classes it inherits.
    static void setFont(const char *szKey, const QFont &font)
    {
        QApplication::setFont(font, szKey);
        QApplication::setFont(font, Label::staticMetaObject.className());
    }
};

} // namespace vorel::detail
