#include <vorel/Common/Point.h>

#include <QPoint>

namespace vorel {

Point::Point() = default;

Point::Point(int iX, int iY)
    : x(iX)
    , y(iY)
{}

Point &Point::operator=(const QPoint &point)
{
    x = point.x();
    y = point.y();
    return *this;
}

bool Point::IsPlusPoint() const
{
    return x > 0 && y > 0;
}

bool Point::IsMinusPoint() const
{
    return x < 0 && y < 0;
}

} // namespace vorel
