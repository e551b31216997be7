/*
 * A QTextBrowser that calls installScrollBars() on itself when it is constructed.
 */
#include <vorel/Controls/TextBrowser.h>

#include "Controls/InstallScrollBars.h"

namespace vorel {

TextBrowser::TextBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    detail::installScrollBars(this);
}

TextBrowser::~TextBrowser() = default;

} // namespace vorel
