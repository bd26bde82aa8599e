#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/DayNumber.h"

namespace calendar {

/// Easter Sunday of year y by the Gregorian computus (valid for every year from 1583 on).
DayNumber EasterDate(int y);
DayNumber MardiGrasDate(int y);      ///< Easter - 47
DayNumber AshWednesdayDate(int y);   ///< Easter - 46
DayNumber PalmSundayDate(int y);     ///< Easter - 7
DayNumber GoodFridayDate(int y);     ///< Easter - 2
DayNumber PentecostDate(int y);      ///< Easter + 49
DayNumber TrinitySundayDate(int y);  ///< Easter + 56

/// The names of a day: count 0 with both names empty, 1 with only name1, or 2 with both.
struct DayNames {
    int count = 0;
    std::string name1;
    std::string name2;
    friend bool operator==(const DayNames&, const DayNames&) = default;
};

/// The special days of y, m, d: the month's rules, then the feasts tied to Easter.
DayNames SpecialDayNames(int y, int m, int d);

/// The day field of a special days list entry: the day in digits, a one-digit day with two
/// blanks in front ("  4", "21").
std::string DayField(int d);

/// The special days list of a month: entries "day field, tab, name" sorted as text, and the
/// entry to highlight for the selected day (the last entry once that day's entries are in;
/// -1 when the selected day has no special day).
struct SpecialDaysList {
    std::vector<std::string> entries;
    int selected = -1;
};
SpecialDaysList SpecialDaysOfMonth(int y, int m, int selectedDay);

/// The day number an answer of the special days list starts with ("  4" or "25\t"), skipping
/// leading blanks; 0 when it starts with no digit.
int LeadingNumber(std::string_view text);

}  // namespace calendar
