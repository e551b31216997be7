#pragma once

#include <QColor>

namespace showcase {

/// Gives the application its dark look: a palette, and the style sheets in theme/.
void applyTheme();

/// One of the named colours that the style sheets write as "@name".
QColor themeColor(const QString &strName);

} // namespace showcase
