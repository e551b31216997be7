#include <vorel/ItemViews/ItemEditorFactory.h>

namespace vorel {

ItemEditorFactory::ItemEditorFactory() = default;
// Sharing the creators would delete them twice.
ItemEditorFactory::ItemEditorFactory(const ItemEditorFactory & /*other*/) // NOLINT(bugprone-copy-constructor-init)
    : QItemEditorFactory()
{}

ItemEditorFactory &ItemEditorFactory::operator=(const ItemEditorFactory & /*other*/)
{
    return *this;
}

ItemEditorFactory::~ItemEditorFactory() = default;

} // namespace vorel
