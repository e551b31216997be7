#pragma once

namespace vorel {

/// Gives a class exactly one process-wide instance, created on the first Instance() call.
///
/// A class T takes part by deriving publicly from UiSingleton<T>, keeping its default constructor private and
/// befriending UiSingleton<T>. The instance is a function-local static: its creation is thread-safe, and it is
/// destroyed at exit after everything that its constructor set up, so a destructor may still use Qt's globals
/// that the constructor used (QSettings, for one). Nobody else deletes it.
///
/// A class of this library declares its instantiation `extern` beside its definition, and the library exports
/// it, so that the host and the library reach one and the same instance.
template <typename T>
class UiSingleton
{
public:
    static T &Instance();

protected:
    UiSingleton() = default;
    virtual ~UiSingleton() = default;

    UiSingleton(const UiSingleton &) = default;
    UiSingleton &operator=(const UiSingleton &) = default;
};

// Defined out of the class, so that it is not an inline function: an exported instantiation then stays visible.
template <typename T>
T &UiSingleton<T>::Instance()
{
    static T instance;
    return instance;
}

} // namespace vorel
