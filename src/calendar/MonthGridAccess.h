#pragma once

namespace calendar {

/// Lets screen readers read the calendar's month grid as a table: 7 weekday columns by 6
/// week rows whose cells are the days shown (empty before the first and after the last), the
/// selected day selected. Installed once, by the first grid made.
void installMonthGridAccess();

}  // namespace calendar
