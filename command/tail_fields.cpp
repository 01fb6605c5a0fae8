#include "command/tail_fields.h"

#include <limits>
#include <string>

#include "distribution/chi_square_distribution.h"
#include "runtime/exceptions.h"
#include "runtime/extended.h"
#include "runtime/general_format.h"
#include "runtime/str_to_float.h"

namespace command {
namespace {

rt::ERangeError OutOfRange(std::string_view text, std::string_view range) {
    return rt::ERangeError("'" + std::string(text) + "' is out of range " + std::string(range));
}

// The chi-square field's grammar and errors, the value rounded once to
// double: through the nearest extended value, 1 in about 2000 texts of 8
// digits would land on a midpoint between doubles and go to the even one,
// which moves a tail by several units in its last place.
rt::Extended Read(std::string_view text, char separator) {
    return rt::StrToFloat(text, separator, rt::DecimalRounding::kToOdd);
}

}  // namespace

double ChiSquareOfText(std::string_view text, char separator) {
    const rt::Extended x = Read(text, separator);
    try {
        return rt::ToDouble(x);
    } catch (const rt::EOverflow&) {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        return x > rt::Extended(0.0) ? kInfinity : -kInfinity;
    }
}

double DegreesOfFreedomOfText(std::string_view text, char separator) {
    const rt::Extended nu = Read(text, separator);
    // Far below the double range a positive value would round to 0.
    if (!(nu > rt::Extended(0.0) && nu <= rt::Extended(dist::kMaxDegreesOfFreedom)) ||
        rt::ToDouble(nu) == 0.0) {
        throw OutOfRange(text, "for degrees of freedom (0 < DF <= " +
                                   rt::ShortestText(dist::kMaxDegreesOfFreedom, '.') + ")");
    }
    return rt::ToDouble(nu);
}

double AlphaOfText(std::string_view text, char separator) {
    const rt::Extended alpha = Read(text, separator);
    if (!(alpha > rt::Extended(0.0) && alpha <= rt::Extended(1.0))) {
        throw OutOfRange(text, "for alpha (0 < ALPHA <= 1)");
    }
    const double rounded = rt::ToDouble(alpha);
    if (rounded == 0.0) {
        throw rt::ERangeError("'" + std::string(text) + "' is below the smallest alpha (" +
                              rt::ShortestText(std::numeric_limits<double>::denorm_min(), '.') +
                              ")");
    }
    return rounded;
}

}  // namespace command
