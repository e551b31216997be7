#pragma once

#include <QPoint>
#include <QString>

class QLineEdit;
class QWidget;

namespace vorel {
class CalendarWidget;
class TimeEdit;
} // namespace vorel

/// Driving the pickers as a user does.
namespace pickers {

/// The point of the text in front of the character at iPos.
QPoint pointAtCharacter(QLineEdit *pLine, int iPos);

/// Clicks into the time field's text in front of the character at iPos (0 hours, 3 minutes, 6 seconds).
void clickTimeText(vorel::TimeEdit *pField, int iPos);

/// Presses and releases on the cell of a day of the shown month.
void clickDay(vorel::CalendarWidget *pCalendar, int iDay);

/// The visible grid of that object name among the owner's children, or null.
QWidget *shownGrid(QWidget *pOwner, const char *szName);
/// The text of the grid's current cell; empty when nothing is selected.
QString selectedCell(QWidget *pGrid);
/// Presses the cell with that text.
void pressCell(QWidget *pGrid, const QString &strText);

} // namespace pickers
