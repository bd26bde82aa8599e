/*
 * Tests the Easter calculation from three sides: a full moon table for 1900 to 2199, a few known
 * years, and a data file of dates. The feasts that move with Easter are then checked for one year.
 * Expected dates are turned into day numbers with MakeDay, so a fault there would show up here
 * too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calendar/DayNames.h"
#include "calendar/DayNumber.h"

namespace calendar {
namespace {

// Paschal full moon (month, day) by golden number y mod 19: right for 1900..2199 only.
struct MonthDay {
    int month, day;
};
const MonthDay kPaschalFullMoon[19] = {
    {4, 14}, {4, 3},  {3, 23}, {4, 11}, {3, 31}, {4, 18}, {4, 8},  {3, 28}, {4, 16}, {4, 5},
    {3, 25}, {4, 13}, {4, 2},  {3, 22}, {4, 10}, {3, 30}, {4, 17}, {4, 7},  {3, 27},
};

// The first Sunday strictly after the table's full moon.
DayNumber tableEaster(int y) {
    const MonthDay moon = kPaschalFullMoon[y % 19];
    // With Sunday as 1 the step is 8 minus the weekday, from 7 for a Sunday down to 1 for a
    // Saturday, so a full moon on a Sunday moves Easter a whole week on. For 2000, 2000 % 19 is 5,
    // the moon is Tuesday 18 April, and 18 + (8 - 3) gives 23 April.
    return MakeDay(y, moon.month, moon.day) + (8 - WeekdayOf(y, moon.month, moon.day));
}

TEST(Easter, MatchesTheFullMoonTableFrom1900To2199) {
    for (int y = 1900; y <= 2199; ++y) {
        EXPECT_EQ(EasterDate(y), tableEaster(y)) << y;
    }
}

TEST(Easter, KnownYears) {
    struct Case {
        int y, m, d;
    };
    const Case cases[] = {
        {1994, 4, 3},
        {2000, 4, 23},
        {2018, 4, 1},
        {2024, 3, 31},
        {2011, 4, 24},
        // where the table is a week late
        {1869, 3, 28},
        {1873, 4, 13},
        {1893, 4, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EasterDate(c.y), MakeDay(c.y, c.m, c.d)) << c.y;
    }
}

TEST(Easter, MatchesAnIndependentSourceOutsideTheTableYears) {
    std::ifstream file(PASTORO_TEST_DATA "/easter-ncal.txt");
    ASSERT_TRUE(file.is_open());
    std::string line;
    int checked = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        int y = 0, m = 0, d = 0;
        char dash1 = 0, dash2 = 0;
        std::istringstream in(line);
        // Each data line has the form year-month-day; the two characters between the numbers are
        // read only to get past them.
        ASSERT_TRUE(in >> y >> dash1 >> m >> dash2 >> d) << line;
        EXPECT_EQ(EasterDate(y), MakeDay(y, m, d)) << line;
        ++checked;
    }
    // Without this, a file holding nothing but comments would pass with no date compared.
    EXPECT_GT(checked, 0);
}

// Counted from Easter, the expected dates lie at -47, -46, -7, -2, +49 and +56 days.
TEST(Easter, FeastsKeepTheirDistanceFromEaster) {
    // 2000: Easter 23 April.
    EXPECT_EQ(MardiGrasDate(2000), MakeDay(2000, 3, 7));
    EXPECT_EQ(AshWednesdayDate(2000), MakeDay(2000, 3, 8));
    EXPECT_EQ(PalmSundayDate(2000), MakeDay(2000, 4, 16));
    EXPECT_EQ(GoodFridayDate(2000), MakeDay(2000, 4, 21));
    EXPECT_EQ(PentecostDate(2000), MakeDay(2000, 6, 11));
    EXPECT_EQ(TrinitySundayDate(2000), MakeDay(2000, 6, 18));
}

}  // namespace
}  // namespace calendar
