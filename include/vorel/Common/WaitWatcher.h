#pragma once

#include <vorel/Common/UiSingleton.h>
#include <vorel/Export.h>

namespace vorel {

class WaitWatcher;
// One instance for the host and the library: the library exports it, and nobody else instantiates it.
extern template class HALVEX_EXPORT UiSingleton<WaitWatcher>;

/// An empty marker with one process-wide instance, UiSingleton<WaitWatcher>::Instance(), kept for the host. The
/// library itself never reaches for it.
class HALVEX_EXPORT WaitWatcher : public UiSingleton<WaitWatcher>
{
private:
    friend class UiSingleton<WaitWatcher>;

    WaitWatcher();
    ~WaitWatcher() override;
};

} // namespace vorel
