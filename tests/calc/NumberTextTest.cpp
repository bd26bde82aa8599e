/*
 * Runs tables of texts and numbers through the calculator's text conversions and compares the
 * results exactly. lenientValue must give a number for every text, strictValue must give none
 * unless the whole text is a number. The last test ties the directions together: what plainText
 * writes must read back the same through both readers.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/NumberText.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberText, LenientValueTakesTheLongestLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"-3.", -3},      {" 25", 25},
        {"12abc", 12},    {"1 2", 12},
        {"- 3", -3},      {"abc", 0},
        {"", 0},          {"-", 0},
        {"--3", 0},       {".5", 0.5},
        {"+7", 7},        {"1e3", 1000},
        {"1E-2x", 0.01},  {"1e", 1},
        {"2e+", 2},       {"1.5.3", 1.5},
        {"\t12\r\n", 12}, {"0.", 0},
        {"1E999", kInf},  {"-1E999", -kInf},
        {"1E-999", 0},    {"1E999999999999999999999", kInf},
    };
    // Spaces inside the number are skipped, so "1 2" reads as 12, and an exponent without digits
    // is dropped, so "2e+" reads as 2. Infinity equals itself, so EXPECT_EQ also covers the
    // overflowing rows.
    for (const auto& c : cases) {
        EXPECT_EQ(calc::lenientValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberText, StrictValueNeedsTheWholeTextToBeANumber) {
    const struct {
        const char* text;
        double value;
    } numbers[] = {
        {"5.", 5}, {" 25 ", 25},    {"-0.5", -0.5},     {".5", 0.5},
        {"+3", 3}, {"1E+15", 1e15}, {"2.5e-3", 0.0025}, {"\n-4\n", -4},
    };
    for (const auto& c : numbers) {
        const std::optional<double> value = calc::strictValue(c.text);
        // Stops the test here, because dereferencing an empty optional below would be undefined.
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
    for (const char* text : {"", " ", "-", ".", "-.", "12abc", "1 2", "- 3", "1e", "abc", "--3",
                             "inf", "nan", "0x10", "1,5", "5..", "1e5.5"}) {
        EXPECT_FALSE(calc::strictValue(text).has_value()) << '"' << text << '"';
    }
}

TEST(NumberText, SignedAndPlainTextsShowUpToFifteenDigits) {
    const struct {
        double value;
        const char* signedForm;
    } cases[] = {
        {25, " 25"},
        {-3, "-3"},
        {0, " 0"},
        {-0.0, " 0"},
        {8, " 8"},
        {0.5, " 0.5"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, " 0.3"},
        {1.0 / 3, " 0.333333333333333"},
        {std::sqrt(2.0), " 1.4142135623731"},
        {999999999999999, " 999999999999999"},
        {1e15, " 1E+15"},
        {123456789012345678.0, " 1.23456789012346E+17"},
        {-1e300, "-1E+300"},
        {0.0001, " 0.0001"},
        {0.00001, " 1E-05"},
        {-1.25e-7, "-1.25E-07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc::signedText(c.value), c.signedForm) << c.value;
        // The signed form keeps a sign place, blank for zero and above; the plain form has no
        // blank: " 25" becomes "25", while "-3" stays.
        const std::string plain = c.signedForm[0] == ' ' ? c.signedForm + 1 : c.signedForm;
        EXPECT_EQ(calc::plainText(c.value), plain) << c.value;
        // "+" reads a number-valued accumulator back from its text.
        EXPECT_EQ(calc::lenientValue(plain), *calc::strictValue(plain));
    }
}

}  // namespace
