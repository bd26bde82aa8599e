#pragma once

#include <cstdint>

namespace calendar {

/// The civil Julian day number of a Gregorian date (1 January 2000 gives 2451545);
/// 0 for any year before 1584.
std::int32_t JulianDayNumber(int y, int m, int d);

/// Phase band 0..7 of a date on a mean lunar cycle: 0 waning gibbous, 1 last quarter,
/// 2 waning crescent, 3 new moon, 4 waxing crescent, 5 first quarter, 6 waxing gibbous,
/// 7 full moon. Every date before 1584 falls into band 0.
int MoonPhaseIndex(int y, int m, int d);

/// The first day of the month in the new moon band, or 0.
int NewMoonDay(int y, int m);
/// The last day of the month in the first quarter band, or 0.
int FirstQuarterDay(int y, int m);
/// The last day of the month in the full moon band, or 0.
int FullMoonDay(int y, int m);
/// The last day of the month in the last quarter band, or 0.
int LastQuarterDay(int y, int m);

}  // namespace calendar
