// A host that carries the library's roles in QVariants declares the type to the meta-type system itself; the
// library's headers leave that declaration to it.
#include <vorel/ItemViews/ItemDataRole.h>

#include <QMetaType>

Q_DECLARE_METATYPE(vorel::ItemDataRole)
