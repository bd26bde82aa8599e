#include <gtest/gtest.h>

#include "calendar/MonthLayout.h"

namespace calendar {
namespace {

TEST(MonthLayout, DaysSitInTheirWeekdayColumns) {
    struct Case {
        int y, m, day, column, row;
    };
    const Case cases[] = {
        {1994, 10, 1, 7, 1},  {1994, 10, 31, 2, 6},  // a 31-day month starting on a Saturday
        {1998, 2, 1, 1, 1},   {1998, 2, 28, 7, 4},   // a 28-day February starting on a Sunday
        {1994, 12, 21, 4, 4}, {1994, 12, 1, 5, 1},
    };
    for (const Case& c : cases) {
        const int cell = CellOfDay(c.y, c.m, c.day);
        EXPECT_EQ(CellColumn(cell), c.column) << c.y << "-" << c.m << "-" << c.day;
        EXPECT_EQ(CellRow(cell), c.row) << c.y << "-" << c.m << "-" << c.day;
        EXPECT_EQ(DayAtCell(c.y, c.m, cell), c.day);
    }
}

TEST(MonthLayout, CellsOutsideTheMonthAreEmpty) {
    EXPECT_EQ(DayAtCell(1994, 10, 6), 0);   // left of the 1st
    EXPECT_EQ(DayAtCell(1994, 10, 38), 0);  // right of the 31st
    EXPECT_EQ(DayAtCell(1998, 2, 29), 0);
    EXPECT_EQ(DayAtCell(1998, 2, 42), 0);
    EXPECT_EQ(DayAtCell(1994, 12, 4), 0);
    EXPECT_EQ(DayAtCell(1994, 12, 5), 1);
}

}  // namespace
}  // namespace calendar
