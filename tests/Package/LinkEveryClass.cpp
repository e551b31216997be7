// Uses every exported class of the installed library, so that linking fails on a class whose constructor,
// destructor, virtual table, type information or meta-object a host cannot reach. With --construct it also
// builds and deletes each class that has a default constructor.

#include "PublicHeaders.inc"

#include <QApplication>

#include <type_traits>
#include <typeinfo>

using namespace vorel;

namespace {

bool g_bConstruct = false;

template <typename T>
void use()
{
    if constexpr (std::is_polymorphic_v<T>)
        static_cast<void>(typeid(T).name());
    if constexpr (std::is_base_of_v<QObject, T>)
        static_cast<void>(T::staticMetaObject.className());
    if constexpr (std::is_default_constructible_v<T> && std::is_destructible_v<T>) {
        if (g_bConstruct)
            delete new T;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    g_bConstruct = app.arguments().contains(QLatin1String("--construct"));

#define HALVEX_NAMESPACE(Name) using namespace Name;
#define HALVEX_CLASS(Name) use<Name>();
#include "ExportedClasses.inc"
#undef HALVEX_CLASS
#undef HALVEX_NAMESPACE

    return 0;
}
