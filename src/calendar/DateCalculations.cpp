#include "calendar/DateCalculations.h"

#include <algorithm>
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

// As padded, with the word for none for 0.
std::string countColumn(int n, const std::string& none) {
    return n == 0 ? none : padded(hashes(n));
}

// A label and the blanks up to its value's column: the English label's blanks, or, for a label
// of another length (in characters), as many as keep the column.
std::string label(const std::string& text, const char* english, int blanks) {
    const auto characters = [](const std::string& s) {
        return int(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    const int column = characters(english) + blanks;
    return text + std::string(std::size_t(std::max(1, column - characters(text))), ' ');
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

PanelText CalculationsPanel(int y, int m, int d, const MonthNames& names, const PanelWords& words) {
    const CivilDate date = CivilOf(MakeDay(y, m, d));
    char day2[8];
    std::snprintf(day2, sizeof day2, "%02d", date.day);
    PanelText panel;
    panel.title = monthName(names, date.month) + " " + day2 + ", " + year4(date.year);

    panel.text = label(words.dayOfYear, "Day of the year:", 11) +
                 padded(hashes(DayOfYear(y, m, d))) + "\n" +
                 label(words.daysLeft, "Days left in year:", 9) +
                 countColumn(DaysLeftInYear(y, m, d), words.none) + "\n" +
                 label(words.untilChristmas, "Days until Christmas:", 2) +
                 countColumn(DaysUntilChristmas(y, m, d), words.none);
    if (IsLeapYear(y)) {
        panel.text += "\n\n" + words.leapYear;
    }
    return panel;
}

PanelText LunarPanel(int y, int m, const MonthNames& names, const PanelWords& words) {
    const CivilDate first = CivilOf(MakeDay(y, m, 1));
    PanelText panel;
    panel.title = words.lunarTitle;
    panel.text = monthName(names, first.month) + " " + year4(first.year) + "\n\n" +
                 label(words.newMoon, "New Moon:", 5) + phaseDay(NewMoonDay(y, m)) + "\n" +
                 label(words.firstQuarter, "First Quarter:", 2) + phaseDay(FirstQuarterDay(y, m)) +
                 "\n" + label(words.fullMoon, "Full Moon:", 6) + phaseDay(FullMoonDay(y, m)) +
                 "\n" + label(words.lastQuarter, "Last Quarter:", 2) +
                 phaseDay(LastQuarterDay(y, m));
    return panel;
}

}  // namespace calendar
