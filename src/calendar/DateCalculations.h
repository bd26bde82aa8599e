#pragma once

#include <array>
#include <string>

#include "platform/TranslateMarker.h"

namespace calendar {

/// True when year y has 366 days.
bool IsLeapYear(int y);
/// 1 on 1 January.
int DayOfYear(int y, int m, int d);
/// 0 on 31 December.
int DaysLeftInYear(int y, int m, int d);
/// Days to the next 25 December; 0 on 25 December itself.
int DaysUntilChristmas(int y, int m, int d);

/// Full month names, January first, in the language the texts are shown in.
using MonthNames = std::array<std::string, 12>;
const MonthNames& EnglishMonthNames();

/// Title and text of an information panel. Lines are separated by "\n".
struct PanelText {
    std::string title;
    std::string text;
};

/// The panels' words, in English; the window gives them in the language of its texts
/// (translated in the context "calendar"). A label in another language keeps the column the
/// English one's value starts at, counted in characters.
struct PanelWords {
    std::string dayOfYear = QT_TRANSLATE_NOOP("calendar", "Day of the year:");
    std::string daysLeft = QT_TRANSLATE_NOOP("calendar", "Days left in year:");
    std::string untilChristmas = QT_TRANSLATE_NOOP("calendar", "Days until Christmas:");
    std::string none = QT_TRANSLATE_NOOP("calendar", "none");
    std::string leapYear = QT_TRANSLATE_NOOP("calendar", "This is a Leap Year.");
    std::string lunarTitle = QT_TRANSLATE_NOOP("calendar", "Lunar Phases");
    std::string newMoon = QT_TRANSLATE_NOOP("calendar", "New Moon:");
    std::string firstQuarter = QT_TRANSLATE_NOOP("calendar", "First Quarter:");
    std::string fullMoon = QT_TRANSLATE_NOOP("calendar", "Full Moon:");
    std::string lastQuarter = QT_TRANSLATE_NOOP("calendar", "Last Quarter:");
};

/// The Calculations panel of a date: titled "July 04, 1994", the day of the year, the days
/// left in the year, the days until Christmas and, in a leap year, the leap year note.
PanelText CalculationsPanel(int y, int m, int d, const MonthNames& names = EnglishMonthNames(),
                            const PanelWords& words = {});

/// The Lunar Phases panel of a month: the days of its four principal phases.
PanelText LunarPanel(int y, int m, const MonthNames& names = EnglishMonthNames(),
                     const PanelWords& words = {});

}  // namespace calendar
