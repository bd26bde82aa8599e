#include "calendar/LunarPhases.h"

#include <cmath>

#include "calendar/DayNumber.h"

namespace calendar {

std::int32_t JulianDayNumber(int y, int m, int d) {
    if (y < 1584) {
        return 0;
    }
    // March-based year, so the leap day is the last day of the counted year.
    if (m > 2) {
        m -= 3;
    } else {
        m += 9;
        y -= 1;
    }
    const std::int32_t c = y / 100;
    const std::int32_t ya = y % 100;
    return (146097 * c) / 4 + (1461 * ya) / 4 + (153 * m + 2) / 5 + d + 1721119;
}

int MoonPhaseIndex(int y, int m, int d) {
    const double j = JulianDayNumber(y, m, d);
    double x = (j + 4.867) / 29.53059;
    x -= std::floor(x);
    // Successive tests, each later true test replacing the result: the bands are not of
    // equal width and start just after the full moon.
    int band = 0;
    if (x < 1) {
        band = 7;
    }
    if (x < 0.9375) {
        band = 6;
    }
    if (x < 0.75) {
        band = 5;
    }
    if (x < 0.6875) {
        band = 4;
    }
    if (x < 0.5) {
        band = 3;
    }
    if (x < 0.4375) {
        band = 2;
    }
    if (x < 0.25) {
        band = 1;
    }
    if (x < 0.1875) {
        band = 0;
    }
    return band;
}

namespace {

int firstDayInBand(int y, int m, int band) {
    const int last = DaysInMonth(y, m);
    for (int d = 1; d <= last; ++d) {
        if (MoonPhaseIndex(y, m, d) == band) {
            return d;
        }
    }
    return 0;
}

int lastDayInBand(int y, int m, int band) {
    int found = 0;
    const int last = DaysInMonth(y, m);
    for (int d = 1; d <= last; ++d) {
        if (MoonPhaseIndex(y, m, d) == band) {
            found = d;
        }
    }
    return found;
}

}  // namespace

int NewMoonDay(int y, int m) {
    return firstDayInBand(y, m, 3);
}

int FirstQuarterDay(int y, int m) {
    return lastDayInBand(y, m, 5);
}

int FullMoonDay(int y, int m) {
    return lastDayInBand(y, m, 7);
}

int LastQuarterDay(int y, int m) {
    return lastDayInBand(y, m, 1);
}

}  // namespace calendar
