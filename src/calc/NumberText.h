#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

/// The longest leading number of the text, with every blank (space, tab, CR, LF) ignored
/// wherever it stands: optional sign, digits, optional point and digits, optional exponent
/// (e or E, optional sign, digits). A text without a leading number gives 0. A number
/// beyond the double range gives +/-infinity, one too small for it gives 0.
/// Examples: "-3." gives -3, " 25" gives 25, "12ab" gives 12, "1 2" gives 12.
double lenientValue(std::string_view text);

/// The value of a text that is a number as a whole: optional sign, digits with an optional
/// point (a trailing point is allowed, at least one digit), optional exponent; blanks only
/// around it. Anything else gives no value. Overflow gives +/-infinity like lenientValue.
std::optional<double> strictValue(std::string_view text);

/// A number for a function result: a leading blank for zero and positive values, "-" for
/// negative ones, then up to 15 significant digits without trailing zeros or trailing point.
/// Magnitudes from 0.0001 up to below 1E+15 are written out with a zero before the point
/// ("0.5", "123456789012345"), others in exponent form with an upper-case E, a sign and at
/// least two exponent digits ("1E+15", "1.23456789012346E-07"). Minus zero is written as zero.
/// The value must be finite.
std::string signedText(double value);

/// The same digits without the leading blank of non-negative values (operator results).
std::string plainText(double value);

}  // namespace calc
