#pragma once

class QWidget;

namespace vorel::detail {

/// Draws the background, border and image that the style sheet gives a widget. For use in its paint event,
/// before any other painter is opened on it.
void paintStyledBackground(QWidget *pWidget);

} // namespace vorel::detail
