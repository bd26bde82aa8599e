#pragma once

#include <cstdint>

namespace calendar {

/// A date as a count of days since 1 January 1970 (the epoch of std::chrono::sys_days).
/// Consecutive days differ by 1, so whole-day arithmetic is plain integer arithmetic.
/// Exact for every proleptic Gregorian year from -32767 to 32766 (the program's calendar shows
/// 1850 to 2050 unless its caller asks for other years).
using DayNumber = std::int32_t;

/// A civil (proleptic Gregorian) date taken apart.
struct CivilDate {
    int year = 0;
    int month = 0;  ///< 1 = January .. 12 = December
    int day = 0;    ///< 1 .. 31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

/// The day of y, m, d. Months outside 1..12 carry into neighbouring years (month 13 of y is
/// January of y + 1) and d counts from the first of the month (d = 1 is the first, d = 0 the
/// last day of the month before).
DayNumber MakeDay(int y, int m, int d);

/// Weekday number: 1 = Sunday, 2 = Monday .. 7 = Saturday.
int WeekdayOf(DayNumber n);
int WeekdayOf(int y, int m, int d);

/// Length of month m of year y (28..31); December's next month is January of y + 1.
int DaysInMonth(int y, int m);

CivilDate CivilOf(DayNumber n);
int DayOf(DayNumber n);
int MonthOf(DayNumber n);
int YearOf(DayNumber n);

/// Which occurrence of its weekday within the month a day of month d is: ceil(d / 7),
/// so days 1..7 give 1, 8..14 give 2, .. 29..31 give 5.
int weekOccurrence(int d);

}  // namespace calendar
