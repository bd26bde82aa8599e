#include <gtest/gtest.h>

#include "calendar/LunarPhases.h"

namespace calendar {
namespace {

TEST(LunarPhases, JulianDayNumbers) {
    struct Case {
        int y, m, d;
        std::int32_t jdn;
    };
    const Case cases[] = {
        {2000, 1, 1, 2451545}, {1994, 12, 21, 2449708}, {2000, 2, 29, 2451604},
        {2000, 3, 1, 2451605}, {1584, 1, 1, 2299604},   {1583, 12, 31, 0},
        {1, 1, 1, 0},          {9999, 12, 31, 5373484},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JulianDayNumber(c.y, c.m, c.d), c.jdn) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(LunarPhases, PrincipalPhasesOfMonths) {
    struct Case {
        int y, m, newMoon, firstQuarter, fullMoon, lastQuarter;
    };
    const Case cases[] = {
        {2000, 1, 6, 14, 21, 29},   // two days in the quarter and full bands: the later
        {1994, 12, 2, 10, 18, 25},  // two days in the new moon band: the earlier
        {1583, 6, 0, 0, 0, 0},      // before 1584 every day is in band 0
        {1, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NewMoonDay(c.y, c.m), c.newMoon) << c.y << "-" << c.m;
        EXPECT_EQ(FirstQuarterDay(c.y, c.m), c.firstQuarter) << c.y << "-" << c.m;
        EXPECT_EQ(FullMoonDay(c.y, c.m), c.fullMoon) << c.y << "-" << c.m;
        EXPECT_EQ(LastQuarterDay(c.y, c.m), c.lastQuarter) << c.y << "-" << c.m;
    }
    EXPECT_EQ(FullMoonDay(1999, 1), 31);  // full moon band on 1, 2 and 31
    EXPECT_EQ(FullMoonDay(1999, 2), 1);
    EXPECT_EQ(LastQuarterDay(2024, 4), 30);  // band 1 on 1 and 30
    EXPECT_EQ(NewMoonDay(2024, 4), 8);
    EXPECT_EQ(NewMoonDay(1995, 2), 0);   // no day in the new moon band
    EXPECT_EQ(FullMoonDay(2018, 2), 0);  // no day in the full moon band
}

TEST(LunarPhases, DaysOnBothSidesOfABandEdge) {
    struct Case {
        int y, m, d, band;
    };
    const Case cases[] = {
        {2000, 1, 13, 5}, {2000, 1, 14, 5}, {2000, 1, 15, 6}, {2000, 1, 20, 7}, {2000, 1, 21, 7},
        {2000, 1, 22, 0}, {1994, 12, 2, 3}, {1994, 12, 3, 3}, {1999, 1, 1, 7},  {1999, 1, 2, 7},
        {1999, 1, 31, 7}, {2024, 4, 1, 1},  {2024, 4, 30, 1}, {1500, 3, 10, 0}, {1583, 12, 31, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoonPhaseIndex(c.y, c.m, c.d), c.band) << c.y << "-" << c.m << "-" << c.d;
    }
}

}  // namespace
}  // namespace calendar
