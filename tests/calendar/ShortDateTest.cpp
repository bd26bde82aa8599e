/*
 * Checks that a day written as short text in the default locale reads back as the same day, and
 * that text which is no date gives no value. Each case sets QLocale's process-wide default first,
 * because the functions under test take no locale argument.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "calendar/ShortDate.h"

namespace calendar {
namespace {

class ShortDateTest : public testing::Test {
protected:
    // The default locale outlives a test, so it is put back to US English for whichever test runs
    // next in the process.
    void TearDown() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

TEST_F(ShortDateTest, WritesAFourDigitYearAndReadsBackTheSameDay) {
    struct Case {
        QLocale locale;
        QString christmas1994;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/25/1994"},
        {QLocale(QLocale::German, QLocale::Germany), "25.12.1994"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "25/12/1994"},
        {QLocale::c(), "25 Dec 1994"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        EXPECT_EQ(shortDateText(MakeDay(1994, 12, 25)), c.christmas1994);
        // The years span four centuries, so a text with only two year digits could not bring them
        // all back.
        for (const DayNumber day :
             {MakeDay(1994, 12, 25), MakeDay(1850, 1, 1), MakeDay(2050, 12, 31),
              MakeDay(1700, 2, 28), MakeDay(2000, 2, 29)}) {
            EXPECT_EQ(readShortDate(shortDateText(day)), day) << shortDateText(day).toStdString();
        }
    }
}

TEST_F(ShortDateTest, ReadsIsoDatesAndRefusesTextThatIsNoDate) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(readShortDate(" 1994-12-21 "), MakeDay(1994, 12, 21));
    EXPECT_EQ(readShortDate("7/4/1994"), MakeDay(1994, 7, 4));
    // Under the US order 13/1 has no such month; 2/30 is a day February lacks, and 12/21 has no
    // year.
    for (const char* text : {"", "CANCEL", "2/30/1994", "13/1/1994", "12/21", "  4"}) {
        EXPECT_EQ(readShortDate(QString::fromLatin1(text)), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace calendar
