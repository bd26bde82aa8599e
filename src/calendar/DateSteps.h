#pragma once

#include "calendar/DayNumber.h"

namespace calendar {

/// The moves the keyboard makes in the month grid.
enum class DateStep {
    PreviousDay,
    NextDay,
    PreviousWeek,
    NextWeek,
    PreviousMonth,  ///< same day of the month, kept inside the shorter month
    NextMonth,
};

/// The date one step away from `from`, across month and year ends. A step into a year outside
/// firstYear..lastYear stays at `from`; steps within from's own year always go, so a calendar
/// showing a year its list does not offer can still move inside that year.
CivilDate StepDate(const CivilDate& from, DateStep step, int firstYear, int lastYear);

}  // namespace calendar
