/*
 * Stores one maximise mode and hands it back unchanged; the UiSingleton template is explicitly
 * instantiated for the class here.
 */
#include <vorel/Windows/WidgetMaximizeManager.h>

namespace vorel {

template class UiSingleton<WidgetMaximizeManager>;

WidgetMaximizeManager::WidgetMaximizeManager() = default;

WidgetMaximizeManager::~WidgetMaximizeManager() = default;

void WidgetMaximizeManager::SetWidgetMaximizeMode(WidgetMaximizeMode mode)
{
    m_mode = mode;
}

WidgetMaximizeMode WidgetMaximizeManager::GetWidgetMaximizeMode() const
{
    return m_mode;
}

} // namespace vorel
