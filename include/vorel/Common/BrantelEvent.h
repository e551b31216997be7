#pragma once

#include <vorel/Export.h>

#include <QEvent>

namespace vorel {

/// A custom event of type 1000 (QEvent::User) that reports a state.
///
/// The toast posts one to the application object whenever its password-tip box is toggled: Checked when the user
/// asks not to see the tip again, Unchecked when the box is cleared. vorel::Event has the same type number, so a
/// receiver tells the two apart by class, with dynamic_cast.
class HALVEX_EXPORT BrantelEvent : public QEvent
{
public:
    enum UserEventType : int {
        Unchecked = 0,
        Checked = 1,
    };

    explicit BrantelEvent(UserEventType eState);
    BrantelEvent(const BrantelEvent &other);
    BrantelEvent &operator=(const BrantelEvent &other);
    ~BrantelEvent() override;

    UserEventType GetStateType() const;

private:
    UserEventType m_eState = Unchecked;
};

} // namespace vorel
