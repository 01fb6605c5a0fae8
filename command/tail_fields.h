// The fields of the tail questions, asked beside the calculation: the
// p-value P(chi-square >= x), the lower tail P(chi-square <= x) and the
// critical value, the x whose upper tail is alpha. Each field takes the texts
// of the chi-square field of the calculation, with its error messages (so the
// degrees of freedom may be 2.5), and its value is the text's rounded once to
// double; then it is checked against what the distribution covers.
#pragma once

#include <string_view>

namespace command {

// The chi-square value, rounded to double; a value beyond the double range
// becomes the infinity of its sign, where either tail is as exact as at the
// largest double (0 or 1). A negative value is no error: its upper tail is 1.
// Raises rt::EConvertError for a text that is not a number.
double ChiSquareOfText(std::string_view text, char separator);

// Degrees of freedom above 0 and up to dist::kMaxDegreesOfFreedom. Raises
// rt::EConvertError for a text that is not a number, rt::ERangeError (one of
// them) for one out of that range.
double DegreesOfFreedomOfText(std::string_view text, char separator);

// A probability in (0, 1], for the critical value. Raises rt::EConvertError
// for a text that is not a number, rt::ERangeError for one out of that range
// or one so small that it rounds to 0 as a double.
double AlphaOfText(std::string_view text, char separator);

}  // namespace command
