#include "calendar/DateCalculations.h"

#include <cstdio>

#include "calendar/DayNumber.h"
#include "calendar/LunarPhases.h"

namespace calendar {

bool IsLeapYear(int y) {
    return (MakeDay(y + 1, 1, 1) - MakeDay(y, 1, 1)) - 365 == 1;
}

int DayOfYear(int y, int m, int d) {
    return MakeDay(y, m, d) - MakeDay(y, 1, 1) + 1;
}

int DaysLeftInYear(int y, int m, int d) {
    return (IsLeapYear(y) ? 366 : 365) - DayOfYear(y, m, d);
}

int DaysUntilChristmas(int y, int m, int d) {
    // 25 December lies 6 days before the end of any year.
    int t = DaysLeftInYear(y, m, d) - 6;
    if (t < 0) {
        t += IsLeapYear(y + 1) ? 366 : 365;
    }
    return t;
}

const MonthNames& EnglishMonthNames() {
    static const MonthNames names = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
    return names;
}

namespace {

// A count as the number patterns "###" and "##" show it: 0 is empty text.
std::string hashes(int n) {
    return n == 0 ? std::string() : std::to_string(n);
}

// A count right-aligned in a column of three digits: two blanks for each missing digit.
std::string padded(std::string s) {
    const int pad = (3 - int(s.size())) * 2;
    if (pad > 0) {
        s.insert(0, std::size_t(pad), ' ');
    }
    return s;
}

// As padded, with "none" for 0.
std::string countColumn(int n) {
    return n == 0 ? std::string("none") : padded(hashes(n));
}

// A day of a phase: empty for 0, a one-digit day with two blanks in front.
std::string phaseDay(int d) {
    std::string s = hashes(d);
    if (s.size() == 1) {
        s.insert(0, 2, ' ');
    }
    return s;
}

std::string year4(int y) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", y);
    return text;
}

// m is 1..12: callers take it from a normalised civil date.
const std::string& monthName(const MonthNames& names, int m) {
    return names[std::size_t(m - 1)];
}

}  // namespace

PanelText CalculationsPanel(int y, int m, int d, const MonthNames& names) {
    const CivilDate date = CivilOf(MakeDay(y, m, d));
    char day2[8];
    std::snprintf(day2, sizeof day2, "%02d", date.day);
    PanelText panel;
    panel.title = monthName(names, date.month) + " " + day2 + ", " + year4(date.year);

    panel.text =
        "Day of the year:" + std::string(11, ' ') + padded(hashes(DayOfYear(y, m, d))) + "\n" +
        "Days left in year:" + std::string(9, ' ') + countColumn(DaysLeftInYear(y, m, d)) + "\n" +
        "Days until Christmas:" + std::string(2, ' ') + countColumn(DaysUntilChristmas(y, m, d));
    if (IsLeapYear(y)) {
        panel.text += "\n\nThis is a Leap Year.";
    }
    return panel;
}

PanelText LunarPanel(int y, int m, const MonthNames& names) {
    const CivilDate first = CivilOf(MakeDay(y, m, 1));
    PanelText panel;
    panel.title = "Lunar Phases";
    panel.text = monthName(names, first.month) + " " + year4(first.year) + "\n\n" +
                 "New Moon:" + std::string(5, ' ') + phaseDay(NewMoonDay(y, m)) + "\n" +
                 "First Quarter:" + std::string(2, ' ') + phaseDay(FirstQuarterDay(y, m)) + "\n" +
                 "Full Moon:" + std::string(6, ' ') + phaseDay(FullMoonDay(y, m)) + "\n" +
                 "Last Quarter:" + std::string(2, ' ') + phaseDay(LastQuarterDay(y, m));
    return panel;
}

}  // namespace calendar
