#pragma once

#include <vorel/Export.h>

class QPoint;

namespace vorel {

/// Two integer coordinates with tests of their signs.
class HALVEX_EXPORT Point
{
public:
    Point();
    Point(int iX, int iY);

    Point &operator=(const QPoint &point);

    /// Both coordinates above 0.
    bool IsPlusPoint() const;
    /// Both coordinates below 0.
    bool IsMinusPoint() const;

    int x = 0;
    int y = 0;
};

} // namespace vorel
