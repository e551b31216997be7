#pragma once

#include <vorel/Common/UiSingleton.h>
#include <vorel/Export.h>

namespace vorel {

/// What a title-bar double click does to a normal window.
enum WidgetMaximizeMode {
    WidgetMaximized = 0,
    WidgetFullScreen = 1,
};

class WidgetMaximizeManager;
// One instance for the host and the library: the library exports it, and nobody else instantiates it.
extern template class HALVEX_EXPORT UiSingleton<WidgetMaximizeManager>;

/// The process-wide choice between maximising and full screen for title-bar double clicks.
///
/// Reached as UiSingleton<WidgetMaximizeManager>::Instance(); starts as WidgetMaximized. The library only reads
/// it, the host sets it. A maximised or full-screen window is always restored by a double click, whatever the mode.
class HALVEX_EXPORT WidgetMaximizeManager : public UiSingleton<WidgetMaximizeManager>
{
public:
    ~WidgetMaximizeManager() override;

    WidgetMaximizeManager(const WidgetMaximizeManager &) = default;
    WidgetMaximizeManager &operator=(const WidgetMaximizeManager &) = default;

    void SetWidgetMaximizeMode(vorel::WidgetMaximizeMode mode);
    vorel::WidgetMaximizeMode GetWidgetMaximizeMode() const;

private:
    friend class UiSingleton<WidgetMaximizeManager>;

    WidgetMaximizeManager();

    WidgetMaximizeMode m_mode = WidgetMaximized;
};

} // namespace vorel
