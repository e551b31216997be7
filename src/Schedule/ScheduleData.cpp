#include <vorel/Schedule/ScheduleData.h>

#include <QMetaType>

namespace {

// The editor's signals spell the kind without the namespace, as hosts repeat it in their connections.
void registerKindName()
{
    qRegisterMetaType<vorel::ScheduleData::ScheduleItemType>("ScheduleData::ScheduleItemType");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerKindName)

namespace vorel {

ScheduleData::ScheduleData(const QTime &begin, const QTime &end, ScheduleItemType type)
    : m_tmBegin(begin)
    , m_tmEnd(end)
    , m_eType(type)
{}

ScheduleData::ScheduleData(const ScheduleData &other) = default;
ScheduleData &ScheduleData::operator=(const ScheduleData &other) = default;
ScheduleData::~ScheduleData() = default;

QTime ScheduleData::GetBeginTime() const
{
    return m_tmBegin;
}

QTime ScheduleData::GetEndTime() const
{
    return m_tmEnd;
}

ScheduleData::ScheduleItemType ScheduleData::GetScheduleType() const
{
    return m_eType;
}

bool operator==(const ScheduleData &left, const ScheduleData &right)
{
    return left.GetBeginTime() == right.GetBeginTime() && left.GetEndTime() == right.GetEndTime()
           && left.GetScheduleType() == right.GetScheduleType();
}

} // namespace vorel
