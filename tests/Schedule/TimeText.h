#pragma once

#include <QString>
#include <QTime>

/// Times of day in the short form the schedule tests write them in.
namespace schedule {

/// "hh:mm", or "hh:mm:ss" when the seconds are not 0.
inline QString timeText(const QTime &time)
{
    return time.toString(time.second() == 0 ? "hh:mm" : "hh:mm:ss");
}

/// The reverse of timeText(): "hh:mm" or "hh:mm:ss".
inline QTime parseTime(const QString &strText)
{
    return QTime::fromString(strText, strText.size() > 5 ? "hh:mm:ss" : "hh:mm");
}

} // namespace schedule
