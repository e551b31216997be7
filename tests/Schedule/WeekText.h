#pragma once

#include <vorel/Schedule/ScheduleData.h>

#include <QMap>
#include <QPoint>
#include <QString>

#include <vector>

class QWidget;

namespace vorel {
class GraphicsView;
}

/// Weeks as short strings and the places a user touches on a week grid.
namespace week {

using Week = QMap<int, std::vector<vorel::ScheduleData>>;

/// "0:08:00-12:00 14:00-15:00/2; 6:22:00-23:59:59": the days that hold periods, each period's kind after a slash
/// unless it is continuous (1). Seconds show only where they are not zero.
QString text(const Week &week);

/// The reverse of text(); days left out are not in the map.
Week parse(const QString &strText);

/// The view of a day (0 Monday ... 7 Holiday) inside a grid or a dialog that holds one.
vorel::GraphicsView *dayView(QWidget *pHolder, int iDay);

/// The point of a day's viewport at scene x (the middle of the bar's height).
QPoint at(vorel::GraphicsView *pView, int iX);

/// Draws from x to x on the day with the left button, in a few moves, as a hand would.
void draw(vorel::GraphicsView *pView, int iFromX, int iToX);

} // namespace week
