#include <vorel/Common/TextHelpers.h>

#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vorel {
namespace {

struct SizeUnit
{
    const char *szName;
    int iShift; // The unit is 2 to this power bytes.
    const char *szFormat;
};

// From the largest to bytes, which is last.
constexpr SizeUnit kUnits[] = {
    {"TB", 40, "%1 TB"}, {"GB", 30, "%1 GB"}, {"MB", 20, "%1 MB"}, {"KB", 10, "%1 KB"}, {"bytes", 0, "%1 bytes"}};

const SizeUnit &unitFor(quint64 uSize, const QString &strUnit)
{
    for (const SizeUnit &unit : kUnits) {
        if (strUnit == QLatin1String(unit.szName))
            return unit;
    }
    for (const SizeUnit &unit : kUnits) {
        if (uSize >= (quint64(1) << unit.iShift))
            return unit;
    }
    return kUnits[std::size(kUnits) - 1];
}

QHash<int, QString> makeEventNames()
{
    const std::pair<QEvent::Type, const char *> names[] = {
        {QEvent::None, "None"},
        {QEvent::Timer, "Timer"},
        {QEvent::MouseButtonPress, "MouseButtonPress"},
        {QEvent::MouseButtonRelease, "MouseButtonRelease"},
        {QEvent::MouseButtonDblClick, "MouseButtonDblClick"},
        {QEvent::MouseMove, "MouseMove"},
        {QEvent::KeyPress, "KeyPress"},
        {QEvent::KeyRelease, "KeyRelease"},
        {QEvent::FocusIn, "FocusIn"},
        {QEvent::FocusOut, "FocusOut"},
        {QEvent::Enter, "Enter"},
        {QEvent::Leave, "Leave"},
        {QEvent::Paint, "Paint"},
        {QEvent::Move, "Move"},
        {QEvent::Resize, "Resize"},
        {QEvent::Show, "Show"},
        {QEvent::Hide, "Hide"},
        {QEvent::Close, "Close"},
        {QEvent::WindowActivate, "WindowActivate"},
        {QEvent::WindowDeactivate, "WindowDeactivate"},
        {QEvent::HideToParent, "HideToParent"},
        {QEvent::Wheel, "Wheel"},
        {QEvent::DragEnter, "DragEnter"},
        {QEvent::DragMove, "DragMove"},
        {QEvent::DragLeave, "DragLeave"},
        {QEvent::Drop, "Drop"},
        {QEvent::DragResponse, "DragResponse"},
        {QEvent::ChildAdded, "ChildAdded"},
        {QEvent::ChildPolished, "ChildPolished"},
        {QEvent::UpdateRequest, "UpdateRequest"},
        {QEvent::HoverEnter, "HoverEnter"},
        {QEvent::HoverLeave, "HoverLeave"},
        {QEvent::HoverMove, "HoverMove"},
    };
    QHash<int, QString> table;
    for (const auto &[type, szName] : names)
        table.insert(type, QString::fromLatin1(szName));
    return table;
}

} // namespace

int GetUtcOffsetSeconds()
{
    return QDateTime::currentDateTime().offsetFromUtc();
}

QString GetFileSize(quint64 uSize, const QString &strUnit, int iPrecision)
{
    const SizeUnit &unit = unitFor(uSize, strUnit);
    const QLocale locale;
    const QString strFormat = QString::fromLatin1(unit.szFormat);
    if (unit.iShift == 0)
        return strFormat.arg(locale.toString(uSize));

    // The smallest step that the decimals can show, so that a size above 0 never reads as 0.
    const double dSmallest = std::min(double(uSize), std::pow(10.0, -iPrecision));
    const double dValue = std::max(std::ldexp(double(uSize), -unit.iShift), dSmallest);
    return strFormat.arg(locale.toString(dValue, 'f', iPrecision));
}

QString GetEventName(QEvent::Type type)
{
    static const QHash<int, QString> names = makeEventNames();
    return names.value(type, QString::number(type));
}

QString ReplaceString(QString strText, int iPosition, int iCount, const QString &strReplacement)
{
    return strText.replace(iPosition, iCount, strReplacement);
}

} // namespace vorel
