#include <vorel/Common/BrantelEvent.h>
#include <vorel/Common/Event.h>

namespace vorel {
namespace {

constexpr auto g_eLibraryEventType = QEvent::Type(1000);

} // namespace

Event::Event()
    : QEvent(g_eLibraryEventType)
{}

Event::Event(const Event &other) = default;

Event &Event::operator=(const Event &other) = default;

Event::~Event() = default;

BrantelEvent::BrantelEvent(UserEventType eState)
    : QEvent(g_eLibraryEventType)
    , m_eState(eState)
{}

BrantelEvent::BrantelEvent(const BrantelEvent &other) = default;

BrantelEvent &BrantelEvent::operator=(const BrantelEvent &other) = default;

BrantelEvent::~BrantelEvent() = default;

BrantelEvent::UserEventType BrantelEvent::GetStateType() const
{
    return m_eState;
}

} // namespace vorel
