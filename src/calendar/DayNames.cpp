#include "calendar/DayNames.h"

#include <algorithm>
#include <cctype>

namespace calendar {

DayNumber EasterDate(int y) {
    // Anonymous Gregorian computus (Meeus/Jones/Butcher): the epact with the solar and lunar
    // century corrections, so it holds for every Gregorian year, not only 1900..2199.
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return MakeDay(y, n / 31, n % 31 + 1);
}

DayNumber MardiGrasDate(int y) {
    return EasterDate(y) - 47;
}
DayNumber AshWednesdayDate(int y) {
    return EasterDate(y) - 46;
}
DayNumber PalmSundayDate(int y) {
    return EasterDate(y) - 7;
}
DayNumber GoodFridayDate(int y) {
    return EasterDate(y) - 2;
}
DayNumber PentecostDate(int y) {
    return EasterDate(y) + 49;
}
DayNumber TrinitySundayDate(int y) {
    return EasterDate(y) + 56;
}

namespace {

// The US daylight saving time dates moved in 2007: from the first Sunday of April and the
// last Sunday of October to the second Sunday of March and the first Sunday of November.
constexpr int kDaylightRuleChange = 2007;

// The years a rule holds in.
enum class Years { all, beforeDaylightRuleChange, sinceDaylightRuleChange };

bool holdsIn(Years years, int y) {
    switch (years) {
        case Years::beforeDaylightRuleChange:
            return y < kDaylightRuleChange;
        case Years::sinceDaylightRuleChange:
            return y >= kDaylightRuleChange;
        case Years::all:
            break;
    }
    return true;
}

// A month rule: its condition on day, weekday and week occurrence, its name, whether it adds
// the name (add step) instead of assigning name1, and the years it holds in.
struct MonthRule {
    int month;
    bool (*holds)(int d, int wd, int nth);
    const char* name;
    bool add = false;
    Years years = Years::all;
};

// Table order matters: a later matching row of the same month replaces an earlier one.
const MonthRule kMonthRules[] = {
    {1, [](int d, int, int) { return d == 1; }, "* New Year's Day"},
    {1, [](int, int wd, int nth) { return wd == 2 && nth == 3; }, "* Martin Luther King Day"},
    {2, [](int d, int, int) { return d == 2; }, "Ground Hog Day"},
    {2, [](int d, int, int) { return d == 14; }, "Valentine's Day"},
    {2, [](int d, int, int) { return d == 15; }, "Susan B. Anthony Day"},
    {2, [](int d, int, int) { return d == 12; }, "Lincoln's Birthday"},
    {2, [](int d, int, int) { return d == 22; }, "Washington's Birthday"},
    {2, [](int, int wd, int nth) { return wd == 2 && nth == 3; }, "* President's Day"},
    {3, [](int d, int, int) { return d == 17; }, "St. Patrick's Day"},
    {3, [](int d, int, int) { return d == 20; }, "First Day of Spring"},
    {3, [](int, int wd, int nth) { return wd == 1 && nth == 2; }, "Daylight Saving Time Begins",
     false, Years::sinceDaylightRuleChange},
    {4, [](int d, int, int) { return d == 1; }, "April Fool's Day"},
    {4, [](int, int wd, int nth) { return wd == 1 && nth == 1; }, "Daylight Saving Time Begins",
     false, Years::beforeDaylightRuleChange},
    {4, [](int d, int wd, int) { return d > 23 && wd == 6; }, "Arbor Day"},
    {5, [](int d, int wd, int) { return wd == 3 && d > 1 && d < 9; }, "National Teacher Day"},
    {5, [](int, int wd, int nth) { return wd == 1 && nth == 2; }, "Mother's Day"},
    {5, [](int, int wd, int nth) { return wd == 7 && nth == 3; }, "Armed Forces Day"},
    {5, [](int d, int wd, int nth) { return d > 24 && wd == 2 && nth > 3; }, "* Memorial Day"},
    {6, [](int, int wd, int nth) { return wd == 1 && nth == 3; }, "Father's Day"},
    {6, [](int d, int, int) { return d == 14; }, "Flag Day"},
    {6, [](int d, int, int) { return d == 21; }, "First Day of Summer", true},
    {7, [](int d, int, int) { return d == 4; }, "* Independence Day"},
    {9, [](int, int wd, int nth) { return wd == 2 && nth == 1; }, "Labor Day"},
    {9, [](int d, int, int) { return d == 17; }, "Citizenship Day"},
    {9, [](int d, int, int) { return d == 23; }, "First Day of Autumn"},
    {10, [](int, int wd, int nth) { return wd == 2 && nth == 2; }, "* Columbus Day Observance"},
    {10, [](int d, int, int) { return d == 24; }, "United Nation's Day"},
    {10, [](int d, int, int) { return d == 31; }, "Halloween"},
    {10, [](int d, int wd, int nth) { return d > 24 && wd == 1 && nth > 3; },
     "Daylight Saving Time Ends", true, Years::beforeDaylightRuleChange},
    {11, [](int d, int wd, int) { return wd == 3 && d > 1 && d < 9; }, "Election Day"},
    {11, [](int d, int, int) { return d == 11; }, "* Veteran's Day"},
    {11, [](int, int wd, int nth) { return wd == 1 && nth == 1; }, "Daylight Saving Time Ends",
     true, Years::sinceDaylightRuleChange},
    {11, [](int, int wd, int nth) { return wd == 5 && nth == 4; }, "* Thanksgiving Day"},
    {12, [](int d, int, int) { return d == 21; }, "First Day of Winter"},
    {12, [](int d, int, int) { return d == 25; }, "* Christmas Day"},
};

struct Feast {
    int offset;  // days from Easter Sunday
    const char* name;
};

const Feast kFeasts[] = {
    {0, "* Easter Sunday"}, {-47, "Mardis Gras"}, {-46, "Ash Wednesday"}, {-7, "Palm Sunday"},
    {-2, "Good Friday"},    {49, "Pentecost"},    {56, "Trinity Sunday"},
};

void addName(DayNames& names, const char* name) {
    if (!names.name1.empty()) {
        names.name2 = name;
    } else {
        names.name1 = name;
    }
}

}  // namespace

DayNames SpecialDayNames(int y, int m, int d) {
    DayNames names;
    const int wd = WeekdayOf(y, m, d);
    const int nth = weekOccurrence(d);
    for (const MonthRule& rule : kMonthRules) {
        if (rule.month != m || !holdsIn(rule.years, y) || !rule.holds(d, wd, nth)) {
            continue;
        }
        if (rule.add) {
            addName(names, rule.name);
        } else {
            names.name1 = rule.name;
        }
    }
    const DayNumber easter = EasterDate(y);
    for (const Feast& feast : kFeasts) {
        const CivilDate date = CivilOf(easter + feast.offset);
        if (date.month == m && date.day == d) {
            addName(names, feast.name);
        }
    }
    names.count = names.name1.empty() ? 0 : (names.name2.empty() ? 1 : 2);
    return names;
}

std::string DayField(int d) {
    std::string field = std::to_string(d);
    if (field.size() == 1) {
        field.insert(0, 2, ' ');
    }
    return field;
}

SpecialDaysList SpecialDaysOfMonth(int y, int m, int selectedDay) {
    SpecialDaysList list;
    // Kept sorted as it grows, so "the last entry once the selected day's entries are in" is
    // the position of the list's end at that moment.
    auto insertSorted = [&list](std::string entry) {
        const auto at = std::upper_bound(list.entries.begin(), list.entries.end(), entry);
        list.entries.insert(at, std::move(entry));
    };
    const int last = DaysInMonth(y, m);
    for (int day = 1; day <= last; ++day) {
        const DayNames names = SpecialDayNames(y, m, day);
        if (names.count == 0) {
            continue;
        }
        const std::string field = DayField(day) + '\t';
        insertSorted(field + names.name1);
        if (names.count == 2) {
            insertSorted(field + names.name2);
        }
        if (day == selectedDay) {
            list.selected = int(list.entries.size()) - 1;
        }
    }
    return list;
}

int LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    int value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
        if (value > 100000) {
            break;  // no day number is that long; stop before the int could overflow
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace calendar
