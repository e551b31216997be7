#include <vorel/Common/ToolTip.h>

#include "Common/TipService.h"

#include <vorel/Common/ToolLabel.h>

namespace vorel {
namespace {

using Service = detail::TipService<ToolLabel>;
constexpr char kFontKey[] = "CToolLabel";

} // namespace

void ToolTip::ShowText(const QPoint &pos, const QString &strText, QWidget *pWidget, const QRect &rect)
{
    Service::showText(ToolLabel::instance, pos, strText, pWidget, rect);
}

void ToolTip::ShowText(const QPoint &pos, const QString &strText, QWidget *pWidget)
{
    ShowText(pos, strText, pWidget, QRect());
}

void ToolTip::HideText()
{
    ShowText(QPoint(), QString(), nullptr, QRect());
}

void ToolTip::HideTipImmediately()
{
    Service::hideTipImmediately(ToolLabel::instance);
}

bool ToolTip::IsVisible()
{
    return Service::isVisible(ToolLabel::instance);
}

QString ToolTip::Text()
{
    return Service::text(ToolLabel::instance);
}

QPalette ToolTip::Palette()
{
    return Service::palette().get();
}

void ToolTip::SetPalette(const QPalette &palette)
{
    Service::setPalette(ToolLabel::instance, palette);
}

QFont ToolTip::Font()
{
    return QApplication::font(kFontKey);
}

void ToolTip::SetFont(const QFont &font)
{
    Service::setFont(kFontKey, font);
}

} // namespace vorel
