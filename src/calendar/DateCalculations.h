#pragma once

#include <array>
#include <string>

namespace calendar {

/// True when year y has 366 days.
bool IsLeapYear(int y);
/// 1 on 1 January.
int DayOfYear(int y, int m, int d);
/// 0 on 31 December.
int DaysLeftInYear(int y, int m, int d);
/// Days to the next 25 December; 0 on 25 December itself.
int DaysUntilChristmas(int y, int m, int d);

/// Full month names, January first, in the language the texts are shown in.
using MonthNames = std::array<std::string, 12>;
const MonthNames& EnglishMonthNames();

/// Title and text of an information panel. Lines are separated by "\n".
struct PanelText {
    std::string title;
    std::string text;
};

/// The Calculations panel of a date: titled "July 04, 1994", the day of the year, the days
/// left in the year, the days until Christmas and, in a leap year, the leap year note.
PanelText CalculationsPanel(int y, int m, int d, const MonthNames& names = EnglishMonthNames());

/// The Lunar Phases panel of a month: the days of its four principal phases.
PanelText LunarPanel(int y, int m, const MonthNames& names = EnglishMonthNames());

}  // namespace calendar
