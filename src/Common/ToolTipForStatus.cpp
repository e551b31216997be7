#include <vorel/Common/ToolTipForStatus.h>

#include "Common/TipService.h"

#include "Common/ToolLabelForStatus.h"

namespace vorel {
namespace {

using Service = detail::TipService<CToolLabelForStatus>;
constexpr char kFontKey[] = "CToolLabelForStatus";

} // namespace

void ToolTipForStatus::ShowText(const QPoint &pos, const QString &strText, QWidget *pWidget, const QRect &rect)
{
    Service::showText(CToolLabelForStatus::current(), pos, strText, pWidget, rect);
}

void ToolTipForStatus::ShowText(const QPoint &pos, const QString &strText, QWidget *pWidget)
{
    ShowText(pos, strText, pWidget, QRect());
}

void ToolTipForStatus::HideText()
{
    ShowText(QPoint(), QString(), nullptr, QRect());
}

void ToolTipForStatus::HideTipImmediately()
{
    Service::hideTipImmediately(CToolLabelForStatus::current());
}

bool ToolTipForStatus::IsVisible()
{
    return Service::isVisible(CToolLabelForStatus::current());
}

QString ToolTipForStatus::Text()
{
    return Service::text(CToolLabelForStatus::current());
}

QPalette ToolTipForStatus::Palette()
{
    return Service::palette().get();
}

void ToolTipForStatus::SetPalette(const QPalette &palette)
{
    Service::setPalette(CToolLabelForStatus::current(), palette);
}

QFont ToolTipForStatus::Font()
{
    return QApplication::font(kFontKey);
}

void ToolTipForStatus::SetFont(const QFont &font)
{
    Service::setFont(kFontKey, font);
}

} // namespace vorel
