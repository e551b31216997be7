#pragma once

#include <vorel/Export.h>

#include <QTime>

namespace vorel {

/// One period of a day's schedule: from its begin (inclusive) to its end (exclusive), of one kind.
///
/// A period that runs to the end of the day ends at 23:59:59. A week of periods is handed to the editor and read
/// back as `QMap<int, std::vector<vorel::ScheduleData>>`, keyed by day: 0 Monday to 6 Sunday, 7 Holiday. There is
/// no default constructor, so the record goes into std::vector, not QVector, and carries no meta-type of its own;
/// its kind is known to Qt's meta-type system as "ScheduleData::ScheduleItemType", the spelling the editor's
/// signals use.
class HALVEX_EXPORT ScheduleData
{
public:
    enum ScheduleItemType : int {
        ContinuousType = 1,
        EventType = 2,
        CommandType = 3,
        IntelligentType = 16,
    };

    ScheduleData(const QTime &begin, const QTime &end, ScheduleItemType type);
    ScheduleData(const ScheduleData &other);
    ScheduleData &operator=(const ScheduleData &other);
    virtual ~ScheduleData();

    QTime GetBeginTime() const;
    QTime GetEndTime() const;
    ScheduleItemType GetScheduleType() const;

private:
    QTime m_tmBegin;
    QTime m_tmEnd;
    ScheduleItemType m_eType = ContinuousType;
};

/// Equal begin, end and kind.
HALVEX_EXPORT bool operator==(const ScheduleData &left, const ScheduleData &right);

} // namespace vorel
