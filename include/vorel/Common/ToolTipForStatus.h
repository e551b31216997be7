#pragma once

#include <vorel/Export.h>

#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace vorel {

/// A second tip service for status texts, independent of vorel::ToolTip: its own window, palette and font, so
/// both tips can show at once.
///
/// It behaves as vorel::ToolTip, except that its tip practically never expires (it stays until it is hidden or
/// closed by the mouse or a window activation), is drawn with the painter's default pen, and takes its font
/// from the class key "CToolLabelForStatus". Its window is also named "ctooltip_label".
class HALVEX_EXPORT ToolTipForStatus
{
public:
    ToolTipForStatus() = delete;

    static void ShowText(const QPoint &pos, const QString &strText, QWidget *pWidget, const QRect &rect);
    static void ShowText(const QPoint &pos, const QString &strText, QWidget *pWidget = nullptr);
    static void HideText();
    static void HideTipImmediately();
    static bool IsVisible();
    static QString Text();

    static QPalette Palette();
    static void SetPalette(const QPalette &palette);
    static QFont Font();
    static void SetFont(const QFont &font);
};

} // namespace vorel
