/*
 * Checks the day counts, leap years and finished panel texts that the calendar's date calculations
 * give for chosen days. The first test pins the bare numbers, and the later ones pin panel titles
 * and bodies, where blanks and line breaks count as part of the result. Month names and label
 * words can be passed in, so two tests replace some of them and check what moves and what stays in
 * place. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "calendar/DateCalculations.h"

namespace calendar {
namespace {

// Day of the year and days left add up to the length of the year: 355 + 10 = 365 for 21 December
// 1994, and 366 + 0 for the last day of 1996. Christmas Day itself counts 0, and from 26 December
// the count runs on to the Christmas of the following year.
TEST(DateCalculations, DayCounts) {
    struct Case {
        int y, m, d, dayOfYear, daysLeft, untilChristmas;
    };
    // 1 March shows whether the leap day was counted: 31 + 29 + 1 = 61 in 2000 but 31 + 28 + 1 =
    // 60 in 1900. Both lie 299 days before Christmas, as the leap day is already past.
    const Case cases[] = {
        {1994, 12, 21, 355, 10, 4},  {1994, 12, 31, 365, 0, 359}, {1994, 12, 25, 359, 6, 0},
        {1994, 12, 26, 360, 5, 364}, {1995, 12, 26, 360, 5, 365},  // 1996 has 366 days
        {1994, 1, 1, 1, 364, 358},   {1996, 12, 31, 366, 0, 359}, {2000, 3, 1, 61, 305, 299},
        {1900, 3, 1, 60, 305, 299},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayOfYear(c.y, c.m, c.d), c.dayOfYear) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(DaysLeftInYear(c.y, c.m, c.d), c.daysLeft) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(DaysUntilChristmas(c.y, c.m, c.d), c.untilChristmas)
            << c.y << "-" << c.m << "-" << c.d;
    }
    // 2000 and 1900 tell the century rule from plain division by four: a century year is a leap
    // year only when 400 divides it.
    EXPECT_TRUE(IsLeapYear(1996));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(1994));
}

TEST(DateCalculations, CalculationsPanelTexts) {
    struct Case {
        int y, m, d;
        const char* title;
        const char* text;
    };
    // A value gets two more blanks for each digit it lacks: after "Days left in year:", 364
    // follows 9 blanks, 10 follows 11 and 6 follows 13. A count of zero reads "none", and the leap
    // year sentence comes after an empty line.
    const Case cases[] = {
        {1994, 12, 21, "December 21, 1994",
         "Day of the year:           355\n"
         "Days left in year:           10\n"
         "Days until Christmas:      4"},
        {1994, 12, 31, "December 31, 1994",
         "Day of the year:           365\n"
         "Days left in year:         none\n"
         "Days until Christmas:  359"},
        {1994, 12, 25, "December 25, 1994",
         "Day of the year:           359\n"
         "Days left in year:             6\n"
         "Days until Christmas:  none"},
        {1994, 12, 26, "December 26, 1994",
         "Day of the year:           360\n"
         "Days left in year:             5\n"
         "Days until Christmas:  364"},
        {1994, 1, 1, "January 01, 1994",
         "Day of the year:               1\n"
         "Days left in year:         364\n"
         "Days until Christmas:  358"},
        {1994, 7, 4, "July 04, 1994",
         "Day of the year:           185\n"
         "Days left in year:         180\n"
         "Days until Christmas:  174"},
        {1996, 2, 29, "February 29, 1996",
         "Day of the year:             60\n"
         "Days left in year:         306\n"
         "Days until Christmas:  300\n"
         "\n"
         "This is a Leap Year."},
        {2000, 12, 31, "December 31, 2000",
         "Day of the year:           366\n"
         "Days left in year:         none\n"
         "Days until Christmas:  359\n"
         "\n"
         "This is a Leap Year."},
    };
    for (const Case& c : cases) {
        const PanelText panel = CalculationsPanel(c.y, c.m, c.d);
        EXPECT_EQ(panel.title, c.title);
        EXPECT_EQ(panel.text, c.text) << c.title;
    }
}

TEST(DateCalculations, CalculationsPanelUsesTheGivenMonthNames) {
    MonthNames names = EnglishMonthNames();
    // The table counts from 0, so index 11 is December. The day keeps its two digits whatever the
    // month is called.
    names[11] = "décembre";
    EXPECT_EQ(CalculationsPanel(1994, 12, 5, names).title, "décembre 05, 1994");
}

TEST(DateCalculations, TranslatedWordsKeepTheEnglishValueColumns) {
    PanelWords words;
    words.dayOfYear = "Jour de l'année :";            // 17 characters in 18 bytes: 10 blanks
    words.daysLeft = "Days left in the whole year:";  // past the column: one blank
    words.untilChristmas = "Tage bis Weihnachten:";
    words.none = "keine";
    words.leapYear = "Schaltjahr.";
    // The first two values start at column 27 and the third at column 23: 17 + 10 = 27 and 21 + 2
    // = 23. Padding must count characters, since counting the 18 bytes of the first label would
    // leave only 9 blanks. A label of 28 characters is already past its column and still keeps one
    // blank before the value.
    EXPECT_EQ(CalculationsPanel(1996, 12, 31, EnglishMonthNames(), words).text,
              "Jour de l'année :" + std::string(10, ' ') + "366\n" +
                  "Days left in the whole year: keine\n" +
                  "Tage bis Weihnachten:" + std::string(2, ' ') + "359\n\nSchaltjahr.");
    words.lunarTitle = "Mondphasen";
    words.newMoon = "Neumond:";
    EXPECT_EQ(LunarPanel(2000, 1, EnglishMonthNames(), words).title, "Mondphasen");
    // "January 2000" and two line breaks take 14 characters, so the new moon line starts at offset
    // 14. Its label is filled up to 14 characters (8 + 6), and the one-digit day brings two blanks
    // of its own, which makes 17.
    EXPECT_EQ(LunarPanel(2000, 1, EnglishMonthNames(), words).text.substr(14, 17),
              "Neumond:" + std::string(6, ' ') + "  6");
}

TEST(DateCalculations, LunarPanelTexts) {
    const PanelText january2000 = LunarPanel(2000, 1);
    EXPECT_EQ(january2000.title, "Lunar Phases");
    EXPECT_EQ(january2000.text,
              "January 2000\n"
              "\n"
              "New Moon:       6\n"
              "First Quarter:  14\n"
              "Full Moon:      21\n"
              "Last Quarter:  29");

    const PanelText december1994 = LunarPanel(1994, 12);
    EXPECT_EQ(december1994.text,
              "December 1994\n"
              "\n"
              "New Moon:       2\n"
              "First Quarter:  10\n"
              "Full Moon:      18\n"
              "Last Quarter:  25");

    // No day of February 1995 falls into the new moon band: the label stands alone.
    const std::string february1995 = LunarPanel(1995, 2).text;
    // The 13 characters of the month and year plus two line breaks make 15.
    EXPECT_EQ(february1995.substr(0, 15), "February 1995\n\n");
    // The label is still filled up to its 14 characters (9 + 5) before the line ends, and no
    // "none" is put in place of the missing day.
    EXPECT_NE(february1995.find("\nNew Moon:     \nFirst Quarter:  "), std::string::npos)
        << february1995;
}

}  // namespace
}  // namespace calendar
