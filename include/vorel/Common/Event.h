#pragma once

#include <vorel/Export.h>

#include <QEvent>

namespace vorel {

/// The library's plain custom event, of type 1000 (QEvent::User).
///
/// vorel::BrantelEvent has the same type number, so a receiver that handles type 1000 tells the two apart by
/// class, with dynamic_cast.
class HALVEX_EXPORT Event : public QEvent
{
public:
    Event();
    Event(const Event &other);
    Event &operator=(const Event &other);
    ~Event() override;
};

} // namespace vorel
