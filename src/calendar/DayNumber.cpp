#include "calendar/DayNumber.h"

#include <chrono>
#include <cmath>

namespace calendar {

namespace chr = std::chrono;

DayNumber MakeDay(int y, int m, int d) {
    // Carry months outside 1..12 into the year with floor division, so month 0 is December
    // of the year before and month 13 is January of the next.
    const int m0 = m - 1;
    const int carry = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    const int month = m0 - carry * 12 + 1;
    const chr::year_month_day first{chr::year{y + carry}, chr::month{unsigned(month)}, chr::day{1}};
    const chr::sys_days days = chr::sys_days{first} + chr::days{d - 1};
    return DayNumber(days.time_since_epoch().count());
}

int WeekdayOf(DayNumber n) {
    // c_encoding: 0 = Sunday .. 6 = Saturday.
    return int(chr::weekday{chr::sys_days{chr::days{n}}}.c_encoding()) + 1;
}

int WeekdayOf(int y, int m, int d) {
    return WeekdayOf(MakeDay(y, m, d));
}

int DaysInMonth(int y, int m) {
    return MakeDay(y, m + 1, 1) - MakeDay(y, m, 1);
}

CivilDate CivilOf(DayNumber n) {
    const chr::year_month_day ymd{chr::sys_days{chr::days{n}}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

int DayOf(DayNumber n) {
    return CivilOf(n).day;
}

int MonthOf(DayNumber n) {
    return CivilOf(n).month;
}

int YearOf(DayNumber n) {
    return CivilOf(n).year;
}

int weekOccurrence(int d) {
    return int(std::ceil(d / 7.0));
}

}  // namespace calendar
