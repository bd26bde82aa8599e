/*
 * Checks the arithmetic between civil dates and serial day numbers: month lengths, carrying,
 * weekdays and the week within a month. Small tables pin chosen dates, then one long walk compares
 * the number-to-date functions with a date counted up by hand. That walk takes its month lengths
 * from DaysInMonth, so it is only as good as the table that pins DaysInMonth first.
 */
#include <gtest/gtest.h>

#include "calendar/DayNumber.h"

namespace calendar {
namespace {

TEST(DayNumber, DaysInMonth) {
    struct Case {
        int y, m, days;
    };
    const Case cases[] = {
        {1994, 1, 31},  {1994, 2, 28}, {1994, 4, 30}, {1994, 12, 31}, {1996, 2, 29},
        {2000, 2, 29},  {1900, 2, 28}, {2100, 2, 28}, {1600, 2, 29},  {1583, 2, 28},
        {9999, 12, 31}, {1850, 2, 28}, {2024, 2, 29}, {2023, 2, 28},  {1998, 2, 28},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysInMonth(c.y, c.m), c.days) << c.y << "-" << c.m;
    }
}

TEST(DayNumber, MonthsOutsideTheYearCarry) {
    EXPECT_EQ(MakeDay(1994, 13, 1), MakeDay(1995, 1, 1));
    // Month 25 is 24 months past January, so two whole years carry.
    EXPECT_EQ(MakeDay(1994, 25, 1), MakeDay(1996, 1, 1));
    EXPECT_EQ(MakeDay(1994, 0, 1), MakeDay(1993, 12, 1));
    // Month 0 is the December before, so -11 lies eleven months further back, in January 1993.
    EXPECT_EQ(MakeDay(1994, -11, 1), MakeDay(1993, 1, 1));
    EXPECT_EQ(MakeDay(1994, 3, 0), MakeDay(1994, 2, 28));
    EXPECT_EQ(MakeDay(1994, 12, 32), MakeDay(1995, 1, 1));
}

TEST(DayNumber, KnownWeekdays) {
    struct Case {
        // Weekdays run from 1 for Sunday to 7 for Saturday.
        int y, m, d, weekday;
    };
    const Case cases[] = {
        {1994, 12, 21, 4},  // Wednesday
        {2000, 1, 1, 7},    // Saturday
        {1970, 1, 1, 5},    // Thursday
        {1583, 1, 1, 7},    // Saturday
        {1850, 1, 1, 3},    // Tuesday
        {2050, 12, 31, 7},  // Saturday
        {9999, 12, 31, 6},  // Friday
        {2018, 4, 1, 1},    // Sunday
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeekdayOf(c.y, c.m, c.d), c.weekday) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(DayNumber, EveryDayFrom1583To9999TakesApartAndBackAgain) {
    const DayNumber first = MakeDay(1583, 1, 1);
    const DayNumber last = MakeDay(9999, 12, 31);
    CivilDate expected{1583, 1, 1};
    int weekday = WeekdayOf(first);
    for (DayNumber n = first; n <= last; ++n) {
        const CivilDate got{YearOf(n), MonthOf(n), DayOf(n)};
        // ASSERT stops at the first wrong day; the loop covers about three million days, and one
        // slip would make the later ones fail too.
        ASSERT_EQ(got, expected) << "day number " << n;
        ASSERT_EQ(MakeDay(got.year, got.month, got.day), n);
        ASSERT_EQ(WeekdayOf(n), weekday);
        // Steps 1 to 7 and wraps: 7 % 7 + 1 is 1, Saturday to Sunday.
        weekday = weekday % 7 + 1;
        if (++expected.day > DaysInMonth(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

TEST(DayNumber, WeekOccurrence) {
    // Entry 0 is padding so that the day of the month is the index. Days 1 to 7 give 1, day 8
    // gives 2, day 29 gives 5.
    const int expected[32] = {0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3,
                              3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5};
    for (int d = 1; d <= 31; ++d) {
        EXPECT_EQ(weekOccurrence(d), expected[d]) << d;
    }
}

}  // namespace
}  // namespace calendar
