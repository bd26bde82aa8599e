#pragma once

namespace calendar {

class MonthGrid;

/// Lets screen readers read the calendar's month grid as a table: 7 weekday columns by 6
/// week rows whose cells are the days shown (empty before the first and after the last), the
/// selected day selected. Installed once, by the first grid made.
void installMonthGridAccess();

/// Tells screen readers that the grid shows other days or another selection: the selected
/// day's cell is selected and, while the grid has the keyboard focus, focused.
void announceSelectedDay(MonthGrid& grid);

/// Tells screen readers that the focus is on the selected day's cell.
void focusSelectedDay(MonthGrid& grid);

}  // namespace calendar
