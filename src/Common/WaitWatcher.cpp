#include <vorel/Common/WaitWatcher.h>

namespace vorel {

template class UiSingleton<WaitWatcher>;

WaitWatcher::WaitWatcher() = default;

WaitWatcher::~WaitWatcher() = default;

} // namespace vorel
