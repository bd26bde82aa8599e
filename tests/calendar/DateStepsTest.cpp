/*
 * Checks how a date moves by a day, a week or a month within a first and a last offered year. Each
 * case gives a start, a step and the expected date, and the table covers month ends, year ends and
 * both limits. A step that would leave the range returns the start date unchanged.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "calendar/DateSteps.h"

namespace calendar {

// googletest finds this through the argument's namespace, so it has to stay outside the unnamed
// namespace below. It makes a failed comparison show dates such as 1994-12-21.
void PrintTo(const CivilDate& d, std::ostream* os) {
    *os << d.year << "-" << d.month << "-" << d.day;
}

namespace {

TEST(DateSteps, StepAcrossMonthAndYearEndsWithinTheOfferedYears) {
    using enum DateStep;
    struct Case {
        CivilDate from;
        DateStep step;
        CivilDate to;
    };
    // A refused step is not cut short at the limit: a week back from 6 January 1850 stays on the
    // 6th and does not stop at the 1st.
    const Case cases[] = {
        {{1994, 12, 21}, PreviousDay, {1994, 12, 20}},
        {{1994, 12, 31}, NextDay, {1995, 1, 1}},
        {{1995, 1, 1}, PreviousDay, {1994, 12, 31}},
        {{1994, 12, 28}, NextWeek, {1995, 1, 4}},
        {{1996, 3, 4}, PreviousWeek, {1996, 2, 26}},
        {{1994, 3, 31}, PreviousMonth, {1994, 2, 28}},  // kept inside the shorter month
        {{1996, 1, 31}, NextMonth, {1996, 2, 29}},
        {{1994, 12, 21}, NextMonth, {1995, 1, 21}},
        {{1995, 1, 21}, PreviousMonth, {1994, 12, 21}},
        // the ends of the offered years 1850..2050
        {{1850, 1, 1}, PreviousDay, {1850, 1, 1}},
        {{1850, 1, 6}, PreviousWeek, {1850, 1, 6}},
        {{1850, 1, 20}, PreviousMonth, {1850, 1, 20}},
        {{2050, 12, 31}, NextDay, {2050, 12, 31}},
        {{2050, 12, 28}, NextWeek, {2050, 12, 28}},
        {{2050, 12, 5}, NextMonth, {2050, 12, 5}},
        {{2050, 12, 24}, NextWeek, {2050, 12, 31}},
        // a year the list does not offer: moves inside it, not out of it
        {{1700, 3, 9}, NextMonth, {1700, 4, 9}},
        {{1700, 12, 31}, NextDay, {1700, 12, 31}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepDate(c.from, c.step, 1850, 2050), c.to)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " step " << int(c.step);
    }
}

}  // namespace
}  // namespace calendar
