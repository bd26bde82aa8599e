/*
 * Turns text into doubles and doubles back into text for the calculator. Reading goes through
 * scan, which splits the number at the start of a text into its parts, and convert, which rebuilds
 * them in one fixed shape for std::from_chars; the lenient and strict readers differ in how they
 * treat blanks and leftover characters. Writing goes through one formatter that the two public
 * writers call with or without a leading blank. Nothing here keeps state or depends on the locale.
 */
#include "calc/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace calc {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A number found at the start of a text (no blanks inside).
struct Scanned {
    bool found = false;
    std::size_t end = 0;  ///< where the number stops
    double value = 0.0;
};

// Past this the exponent cannot change the result unless the text has a billion digits.
constexpr long long kExponentCap = 1'000'000'000;

// The sign comes separately because std::from_chars refuses a leading plus; it is put back at the
// end. The parts of ".5e3" arrive as an empty whole, "5" and 3 and are rebuilt as "0.5e3".
double convert(bool negative, std::string_view whole, std::string_view fraction,
               long long exponent) {
    std::string digits;
    digits.reserve(whole.size() + fraction.size() + 16);
    digits.append(whole.empty() ? std::string_view("0") : whole);
    digits.push_back('.');
    digits.append(fraction);
    digits.push_back('e');
    digits.append(std::to_string(exponent));

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: find the decimal magnitude of the first digit
        // that is not zero to tell which.
        long long magnitude = 0;
        // For "1e400" the magnitude is 1 + 400 = 401, so the result is infinity. "0.001e-400" has
        // two zeros after the point, and -2 - 400 = -402 gives zero.
        const std::size_t lead = whole.find_first_not_of('0');
        if (lead != std::string_view::npos) {
            magnitude = static_cast<long long>(whole.size() - lead) + exponent;
        } else {
            const std::size_t zeros = fraction.find_first_not_of('0');
            magnitude = -static_cast<long long>(zeros) + exponent;
        }
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

Scanned scan(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t wholeStart = i;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
    }
    const std::string_view whole = s.substr(wholeStart, i - wholeStart);
    std::string_view fraction;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t fractionStart = i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
        }
        fraction = s.substr(fractionStart, i - fractionStart);
    }
    // A sign or a point by itself is not a number.
    if (whole.empty() && fraction.empty()) {
        return {};
    }
    long long exponent = 0;
    // An exponent counts when at least one digit follows. "5e+" ends after the 5, so lenientValue
    // gives 5 and strictValue refuses the text.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negativeExponent = s[j] == '-';
            ++j;
        }
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) {
                // Testing before multiplying keeps the exponent at 9,999,999,999 or less, far from
                // overflowing; later digits are consumed but not counted.
                if (exponent < kExponentCap) {
                    exponent = exponent * 10 + (s[j] - '0');
                }
                ++j;
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
            i = j;
        }
    }
    return {true, i, convert(negative, whole, fraction, exponent)};
}

std::string formatted(double value, bool leadingBlank) {
    // Minus zero compares equal to zero, so this drops its sign before to_chars and signbit can
    // see it.
    if (value == 0.0) {
        value = 0.0;  // no "-0"
    }
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 is written as "0.3".
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    if (leadingBlank && !std::signbit(value)) {
        text.insert(text.begin(), ' ');
    }
    return text;
}

}  // namespace

double lenientValue(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    // Blanks go before the scan, so "- 5" gives -5 and "1e 3" gives 1000.
    for (const char c : text) {
        if (!isBlank(c)) {
            compact.push_back(c);
        }
    }
    const Scanned number = scan(compact);
    return number.found ? number.value : 0.0;
}

std::optional<double> strictValue(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) {
        ++first;
    }
    while (last > first && isBlank(text[last - 1])) {
        --last;
    }
    const std::string_view core = text.substr(first, last - first);
    const Scanned number = scan(core);
    // The number must reach the end of the trimmed text: "12ab" stops after 2 of 4 characters and
    // is refused. A text of blanks trims to nothing and is refused too.
    if (!number.found || number.end != core.size()) {
        return std::nullopt;
    }
    return number.value;
}

std::string signedText(double value) {
    return formatted(value, true);
}

std::string plainText(double value) {
    return formatted(value, false);
}

}  // namespace calc
