/*
 * A tab button that leaves its drawing to the style's tool box tab control and supplies the text,
 * icon and selected state for it. The selected flag is set from outside through setSelected();
 * clicking does not change it here.
 */
#include "Windows/CustomToolBoxPrivate.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionToolBox>

namespace vorel {

CToolBoxButton::CToolBoxButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
}

void CToolBoxButton::setSelected(bool bSelected)
{
    m_bSelected = bSelected;
    update();
}

int CToolBoxButton::smallIconSize() const
{
    return style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
}

QSize CToolBoxButton::sizeHint() const
{
    QSize iconArea(8, 8);
    if (!icon().isNull()) {
        const int iIcon = smallIconSize();
        // With a 16 pixel icon the area grows from 8x8 to 26x24. A 60x14 text counts as 60x22, so
        // the hint becomes 86x24.
        iconArea += QSize(iIcon + 2, iIcon);
    }
    const QSize textArea = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(0, 8);
    const QSize hint(iconArea.width() + textArea.width(), qMax(iconArea.height(), textArea.height()));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    // Hosts that still set a global strut expect every control to honour it.
    return hint.expandedTo(QApplication::globalStrut());
    QT_WARNING_POP
}

QSize CToolBoxButton::minimumSizeHint() const
{
    // An invalid size means no minimum is asked for, so a button without an icon may be squeezed.
    if (icon().isNull())
        return QSize();
    const int iIcon = smallIconSize();
    return {iIcon + 8, iIcon + 8};
}

void CToolBoxButton::paintEvent(QPaintEvent *)
{
    QStyleOptionToolBox option;
    option.initFrom(this);
    if (m_bSelected)
        option.state |= QStyle::State_Selected;
    option.text = text();
    option.icon = icon();

    QPainter painter(this);
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, parentWidget());
}

} // namespace vorel
