#pragma once

namespace calendar {

/// A month laid out as 7 weekday columns (1 = Sunday .. 7 = Saturday) and 6 week rows;
/// cells are numbered 1..42 row by row.
inline constexpr int kGridColumns = 7;
inline constexpr int kGridRows = 6;

/// The cell of a day of month m of year y: day 1 sits in its weekday's column of row 1.
int CellOfDay(int y, int m, int day);

/// The day of month shown in a cell, or 0 for the empty cells before the first and after
/// the last day.
int DayAtCell(int y, int m, int cell);

/// Column 1..7 and row 1..6 of a cell 1..42.
inline constexpr int CellColumn(int cell) {
    return (cell - 1) % kGridColumns + 1;
}
inline constexpr int CellRow(int cell) {
    return (cell - 1) / kGridColumns + 1;
}

}  // namespace calendar
