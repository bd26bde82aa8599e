/*
 * Converts between days and grid cells, both ways counting from the weekday of the month's first
 * day.
 */
#include "calendar/MonthLayout.h"

#include "calendar/DayNumber.h"

namespace calendar {

int CellOfDay(int y, int m, int day) {
    return day + WeekdayOf(y, m, 1) - 1;
}

int DayAtCell(int y, int m, int cell) {
    const int first = WeekdayOf(y, m, 1);
    if (cell < first || cell - first + 1 > DaysInMonth(y, m)) {
        return 0;
    }
    return cell - first + 1;
}

}  // namespace calendar
