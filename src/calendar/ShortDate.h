#pragma once

#include <QString>
#include <optional>

#include "calendar/DateCalculations.h"
#include "calendar/DayNumber.h"

namespace calendar {

/// The locale's short date form with a four-digit year ("M/d/yyyy" in the United States), so
/// that a date written with it reads back as the same date.
QString shortDateFormat();

/// A day written in the short date form.
QString shortDateText(DayNumber day);

/// A date written in the short date form (or as an ISO date, 1994-12-21); nothing when the
/// text is no valid date.
std::optional<DayNumber> readShortDate(const QString& text);

/// The full month names as they stand in a date ("December 21, 1994"), in the language the
/// program's texts are shown in (platform::shownLocale).
MonthNames localMonthNames();
/// The full month names as they stand alone ("December 1994"), in the texts' language.
MonthNames localStandaloneMonthNames();

}  // namespace calendar
