#pragma once

#include <vorel/Export.h>

#include <QItemEditorFactory>

namespace vorel {

/// An editor factory that behaves as QItemEditorFactory; the library installs it nowhere.
///
/// A factory owns the creators registered with it, which cannot be duplicated: a copy starts without any, and
/// assignment keeps the creators each factory had.
class HALVEX_EXPORT ItemEditorFactory : public QItemEditorFactory
{
public:
    ItemEditorFactory();
    ItemEditorFactory(const ItemEditorFactory &other);
    ItemEditorFactory &operator=(const ItemEditorFactory &other);
    ~ItemEditorFactory() override;
};

} // namespace vorel
