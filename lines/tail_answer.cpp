/*
 * Turns the two text fields of one line into a tail probability or a quantile and writes the value
 * as text. The separator is fetched once, so both fields and the answer use the same one.
 */
#include "lines/tail_answer.h"

#include <cmath>

#include "command/tail_fields.h"
#include "distribution/chi_square_distribution.h"
#include "lines/hex_float.h"
#include "runtime/decimal_separator.h"
#include "runtime/general_format.h"

namespace lines {
namespace {

// The first field is read first, so that its error is the one shown, as in
// the calculation.
double TailValue(Question question, const LineFields& fields, char separator) {
    if (question == Question::kCriticalValue) {
        // A separate statement fixes the order: as two arguments of one call the fields could be
        // read in either order, and a line with two bad fields could show the second error.
        const double alpha = command::AlphaOfText(fields.chi, separator);
        return dist::UpperQuantile(alpha, command::DegreesOfFreedomOfText(fields.df, separator));
    }
    const double x = command::ChiSquareOfText(fields.chi, separator);
    const double nu = command::DegreesOfFreedomOfText(fields.df, separator);
    return question == Question::kUpperTail ? dist::UpperTail(x, nu) : dist::LowerTail(x, nu);
}

}  // namespace

std::string TailAnswer(Question question, const LineFields& fields, bool exact) {
    const char separator = rt::DecimalSeparator();
    const double value = TailValue(question, fields, separator);
    std::string text = rt::ShortestText(value, separator);
    // An infinite value repeats its plain text after the TAB, so HexFloat is given finite or NaN
    // values only.
    if (exact) text += "\t" + (std::isinf(value) ? text : HexFloat(value));
    return text;
}

}  // namespace lines
