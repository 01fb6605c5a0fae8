/*
 * Turns the two field texts into one result line, leaving the value and the probability in
 * globals. Each step stores its result before the next one can throw, and the integration relies
 * on the degrees of freedom set just before it.
 */
#include "command/calculation.h"

#include <cstdint>

#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "chisq/integration_limit.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/extended.h"
#include "runtime/float_format.h"
#include "runtime/str_to_float.h"
#include "runtime/str_to_int.h"

namespace command {

double ChiValue = 0.0;
double Prob = 0.0;

namespace {

constexpr int kChiPrecision = 8;
constexpr int kChiDecimals = 4;
constexpr int kProbPrecision = 6;
constexpr int kProbDecimals = 3;

// A chi-square distribution needs at least one degree of freedom.
std::int32_t PositiveDegreesOfFreedom(std::string_view text) {
    const std::int32_t df = rt::StrToInt(text);
    if (df < 1) {
        throw rt::EConvertError::NotValid(text, "positive integer");
    }
    return df;
}

}  // namespace

std::string Calculate(std::string_view chi_text, std::string_view df_text) {
    // Read once, so that parsing and both printed numbers use the same separator.
    const char separator = rt::DecimalSeparator();
    ChiValue = rt::ToDouble(rt::StrToFloat(chi_text, separator));
    // A bad DF text throws before the setter runs: DF keeps its old value although ChiValue is
    // already new.
    chisq::SetDegreesOfFreedom(PositiveDegreesOfFreedom(df_text));
    Prob = chisq::ProbabilityUpTo(ChiValue, chisq::DF);

    return "Prob(カイジジョウ <=" +
           rt::FloatToStrFixed(ChiValue, kChiPrecision, kChiDecimals, separator) +
           ") =" + rt::FloatToStrFixed(Prob, kProbPrecision, kProbDecimals, separator) +
           "     df = " + std::to_string(chisq::DF);
}

}  // namespace command
