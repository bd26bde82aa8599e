/*
 * Checks which special names a day carries, how a month's names become a sorted list, and how an
 * answer from that list is read back as a day number. A table of known dates pins single names,
 * and two scans over day numbers look for names that are missing, extra or inconsistent. The scans
 * turn each day number back into a civil date before asking for its names. The last two tests
 * cover the text form, where the width of the day field matters both for sorting and for reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/DayNames.h"
#include "calendar/DayNumber.h"

namespace calendar {
namespace {

// The expected names hold a count and two texts, and unused texts are empty. The order of the two
// counts as well: 3 April 1994 gives the daylight saving name before Easter, although the month
// list sorts them the other way round.
struct NamedDay {
    int y, m, d;
    DayNames names;
};

// Every name at least once, and the days where rules meet.
const NamedDay kNamedDays[] = {
    {2018, 4, 1, {2, "April Fool's Day", "* Easter Sunday"}},  // daylight saving began 11 March
    {1994, 4, 1, {2, "April Fool's Day", "Good Friday"}},
    {1999, 2, 15, {1, "* President's Day", ""}},
    {1992, 6, 21, {2, "Father's Day", "First Day of Summer"}},
    {1990, 6, 21, {1, "First Day of Summer", ""}},
    {1993, 10, 31, {2, "Halloween", "Daylight Saving Time Ends"}},
    {2000, 3, 8, {1, "Ash Wednesday", ""}},
    {2000, 4, 21, {1, "Good Friday", ""}},
    {1994, 1, 1, {1, "* New Year's Day", ""}},
    {1994, 1, 17, {1, "* Martin Luther King Day", ""}},
    {1994, 2, 2, {1, "Ground Hog Day", ""}},
    {1994, 2, 12, {1, "Lincoln's Birthday", ""}},
    {1994, 2, 14, {1, "Valentine's Day", ""}},
    {1994, 2, 15, {2, "Susan B. Anthony Day", "Mardis Gras"}},
    {1994, 2, 16, {1, "Ash Wednesday", ""}},
    {1994, 2, 21, {1, "* President's Day", ""}},
    {1994, 2, 22, {1, "Washington's Birthday", ""}},
    {1994, 3, 17, {1, "St. Patrick's Day", ""}},
    {1994, 3, 20, {1, "First Day of Spring", ""}},
    {1994, 3, 27, {1, "Palm Sunday", ""}},
    {1994, 4, 3, {2, "Daylight Saving Time Begins", "* Easter Sunday"}},
    {1994, 4, 29, {1, "Arbor Day", ""}},
    {1994, 5, 3, {1, "National Teacher Day", ""}},
    {1994, 5, 8, {1, "Mother's Day", ""}},
    {1994, 5, 21, {1, "Armed Forces Day", ""}},
    {1994, 5, 22, {1, "Pentecost", ""}},
    {1994, 5, 29, {1, "Trinity Sunday", ""}},
    {1994, 5, 30, {1, "* Memorial Day", ""}},
    {1994, 6, 14, {1, "Flag Day", ""}},
    {1994, 6, 19, {1, "Father's Day", ""}},
    {1994, 7, 4, {1, "* Independence Day", ""}},
    {1994, 9, 5, {1, "Labor Day", ""}},
    {1994, 9, 17, {1, "Citizenship Day", ""}},
    {1994, 9, 23, {1, "First Day of Autumn", ""}},
    {1994, 10, 10, {1, "* Columbus Day Observance", ""}},
    {1994, 10, 24, {1, "United Nation's Day", ""}},
    {1994, 10, 30, {1, "Daylight Saving Time Ends", ""}},
    {1994, 11, 8, {1, "Election Day", ""}},
    {1994, 11, 11, {1, "* Veteran's Day", ""}},
    {1994, 11, 24, {1, "* Thanksgiving Day", ""}},
    {1994, 12, 21, {1, "First Day of Winter", ""}},
    {1994, 12, 25, {1, "* Christmas Day", ""}},
    // ordinary days, including near misses of the rules
    {1994, 12, 24, {0, "", ""}},
    {1994, 4, 22, {0, "", ""}},   // a Friday before the 24th
    {1994, 5, 10, {0, "", ""}},   // a Tuesday after the 8th
    {1994, 10, 23, {0, "", ""}},  // a Sunday before the 25th
    {1994, 8, 1, {0, "", ""}},
};

// Movable days are checked in several years because they can meet fixed ones: 15 February names
// Susan B. Anthony Day in 1994, but only President's Day in 1999.
TEST(SpecialDays, NamesOfDays) {
    for (const NamedDay& c : kNamedDays) {
        EXPECT_EQ(SpecialDayNames(c.y, c.m, c.d), c.names) << c.y << "-" << c.m << "-" << c.d;
    }
}

// Up to 2006 the change falls on the first Sunday of April and the last of October, from 2007 on
// the second Sunday of March and the first of November.
TEST(SpecialDays, DaylightSavingTimeKeepsTheOldDatesBefore2007AndTheNewOnesSince) {
    struct Case {
        int y;
        std::vector<std::string> changes;  // "month/day name"
    };
    const Case cases[] = {
        {2006, {"4/2 Daylight Saving Time Begins", "10/29 Daylight Saving Time Ends"}},
        {2007, {"3/11 Daylight Saving Time Begins", "11/4 Daylight Saving Time Ends"}},
        {2027, {"3/14 Daylight Saving Time Begins", "11/7 Daylight Saving Time Ends"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> changes;
        // Stopping before 1 January of the next year covers 365 or 366 days without asking which.
        // Scanning the whole year also catches a change named on a wrong extra day.
        for (DayNumber n = MakeDay(c.y, 1, 1); n < MakeDay(c.y + 1, 1, 1); ++n) {
            const CivilDate date = CivilOf(n);
            const DayNames names = SpecialDayNames(date.year, date.month, date.day);
            for (const std::string& name : {names.name1, names.name2}) {
                // The shared prefix matches both the beginning and the end, and the scan collects
                // them in date order, as the table lists them.
                if (name.starts_with("Daylight Saving Time")) {
                    changes.push_back(std::to_string(date.month) + "/" + std::to_string(date.day) +
                                      " " + name);
                }
            }
        }
        EXPECT_EQ(changes, c.changes) << c.y;
    }
    // The old dates keep only their other names once the rule has changed.
    EXPECT_EQ(SpecialDayNames(2027, 10, 31), (DayNames{1, "Halloween", ""}));
    // This was the first Sunday of April, the day the old rule would have picked.
    EXPECT_EQ(SpecialDayNames(2007, 4, 1), (DayNames{2, "April Fool's Day", "Palm Sunday"}));
}

TEST(SpecialDays, EveryDayFrom1850To2050HasConsistentNamesAndAugustHasNone) {
    // Both end dates are included, which makes 73,414 days. The checks inside are fatal ones, so a
    // broken rule stops at its first bad day and does not report thousands.
    for (DayNumber n = MakeDay(1850, 1, 1); n <= MakeDay(2050, 12, 31); ++n) {
        const CivilDate date = CivilOf(n);
        const DayNames names = SpecialDayNames(date.year, date.month, date.day);
        // The count must agree with the texts: names fill from the first place, so a second name
        // without a first is an error for every count.
        switch (names.count) {
            case 0:
                ASSERT_TRUE(names.name1.empty() && names.name2.empty()) << n;
                break;
            case 1:
                ASSERT_TRUE(!names.name1.empty() && names.name2.empty()) << n;
                break;
            case 2:
                ASSERT_TRUE(!names.name1.empty() && !names.name2.empty()) << n;
                break;
            // A day has room for two names, so a rule that adds a third has to fail here.
            default:
                FAIL() << "count " << names.count << " on day number " << n;
        }
        if (date.month == 8) {
            ASSERT_EQ(names.count, 0) << date.year << "-08-" << date.day;
        }
    }
}

TEST(SpecialDays, MonthListsAreSortedWithTheSelectedDayHighlighted) {
    struct Case {
        int y, m, selectedDay;
        std::vector<std::string> entries;
        int selected;
    };
    // Plain text order gives the order of days because a one-digit day starts with blanks, which
    // sort before digits: "  3" comes before "29". Within a day the asterisk sorts before letters,
    // so Easter precedes daylight saving time.
    const std::vector<std::string> april1994 = {
        "  1\tApril Fool's Day", "  1\tGood Friday",
        "  3\t* Easter Sunday",  "  3\tDaylight Saving Time Begins",
        "29\tArbor Day",
    };
    // The selected index counts from 0 and is -1 if the day has no entry, as on 24 December or in
    // an empty month. With two entries on one day it is the later one, so 1 April gives 1 and not
    // 0.
    const Case cases[] = {
        {1994, 12, 21, {"21\tFirst Day of Winter", "25\t* Christmas Day"}, 0},
        {1994, 12, 25, {"21\tFirst Day of Winter", "25\t* Christmas Day"}, 1},
        {1994, 12, 24, {"21\tFirst Day of Winter", "25\t* Christmas Day"}, -1},
        {1994, 4, 3, april1994, 3},  // the name of that day that sorts second
        {1994, 4, 1, april1994, 1},
        {1994, 4, 29, april1994, 4},
        {1994, 4, 2, april1994, -1},
        {1994, 8, 1, {}, -1},
        {1994, 7, 4, {"  4\t* Independence Day"}, 0},
    };
    for (const Case& c : cases) {
        const SpecialDaysList list = SpecialDaysOfMonth(c.y, c.m, c.selectedDay);
        EXPECT_EQ(list.entries, c.entries) << c.y << "-" << c.m;
        EXPECT_EQ(list.selected, c.selected) << c.y << "-" << c.m << "-" << c.selectedDay;
    }
}

// Leading blanks are skipped and reading stops at the tab. Text without a number gives 0, which is
// no day of a month, so a caller can tell "Cancel" from a chosen day.
TEST(SpecialDays, AnswersReadAsTheirLeadingDayNumber) {
    struct Case {
        const char* answer;
        int day;
    };
    const Case cases[] = {
        {"  4", 4}, {"25\t", 25}, {"  1", 1}, {"31\t", 31}, {"Cancel", 0}, {"", 0}, {"   ", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeadingNumber(c.answer), c.day) << '"' << c.answer << '"';
    }
    // A one-digit day takes three characters and a two-digit day only two, so the tab after the
    // field is the third character of "21\t".
    EXPECT_EQ(DayField(4), "  4");
    EXPECT_EQ(DayField(21), "21");
}

}  // namespace
}  // namespace calendar
