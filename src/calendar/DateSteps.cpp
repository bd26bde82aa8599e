/*
 * Turns one keyboard step into a date by day number arithmetic, then keeps it only if its year may
 * be shown.
 */
#include "calendar/DateSteps.h"

#include <algorithm>

namespace calendar {

namespace {

CivilDate daysAway(const CivilDate& from, int days) {
    return CivilOf(MakeDay(from.year, from.month, from.day) + days);
}

// Goes through the 1st of the target month, so a long day cannot spill over: 31 January plus one
// month gives 28 or 29 February, and stepping back from there gives that day in January, not the
// 31st.
CivilDate monthsAway(const CivilDate& from, int months) {
    // MakeDay carries month 0 and 13 into the neighbouring years.
    const CivilDate first = CivilOf(MakeDay(from.year, from.month + months, 1));
    return {first.year, first.month, std::min(from.day, DaysInMonth(first.year, first.month))};
}

CivilDate target(const CivilDate& from, DateStep step) {
    switch (step) {
        case DateStep::PreviousDay:
            return daysAway(from, -1);
        case DateStep::NextDay:
            return daysAway(from, 1);
        case DateStep::PreviousWeek:
            return daysAway(from, -7);
        case DateStep::NextWeek:
            return daysAway(from, 7);
        case DateStep::PreviousMonth:
            return monthsAway(from, -1);
        case DateStep::NextMonth:
            return monthsAway(from, 1);
    }
    return from;
}

}  // namespace

CivilDate StepDate(const CivilDate& from, DateStep step, int firstYear, int lastYear) {
    const CivilDate to = target(from, step);
    const bool offered = to.year >= firstYear && to.year <= lastYear;
    // With 1850..2050, NextDay from 31 December 2050 stays put.
    return offered || to.year == from.year ? to : from;
}

}  // namespace calendar
