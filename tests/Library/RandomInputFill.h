#pragma once

#include "RandomInput.h"

#include <QString>

class QWidget;

namespace randominput {

/// Fills what the Qt base class of a widget holds (texts, items, ranges) with surveillance data.
void fillCommon(QWidget *pWidget);

/// The widget built with its parent alone; filling it sets what its Qt base class holds.
template <typename T>
Entry plain(const char *szClass)
{
    return {szClass, [](QWidget *pParent, bool bFilled) -> QWidget * {
                auto *pWidget = new T(pParent);
                if (bFilled)
                    fillCommon(pWidget);
                return pWidget;
            }};
}

/// The widget built with its parent alone, filled by the given function after the common filling.
template <typename T, typename Fill>
Entry filledBy(const char *szClass, Fill fill)
{
    return {szClass, [fill](QWidget *pParent, bool bFilled) -> QWidget * {
                auto *pWidget = new T(pParent);
                if (bFilled) {
                    fillCommon(pWidget);
                    fill(pWidget);
                }
                return pWidget;
            }};
}

QString cameraName(int i);

} // namespace randominput
