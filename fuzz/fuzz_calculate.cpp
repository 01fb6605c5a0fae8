// The whole calculation command on two arbitrary field texts. It either
// returns a result line whose numbers are the printed forms of the two
// inputs and a probability that agrees with an independent chi-square
// distribution function, or raises one of the program's error classes with
// that class's exact message; a conversion error names the right field.
//
// Input: the first byte chooses the separator (even '.', odd ','); the rest
// is the chi-square text, a line feed, and the degrees-of-freedom text (a
// field cannot hold a line feed).
#include <boost/math/special_functions/gamma.hpp>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "chisq/density.h"
#include "command/calculation.h"
#include "fuzz/accepted_forms.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/float_format.h"
#include "runtime/fpu_control.h"
#include "tests/support/result_line.h"

namespace {

// The smallest magnitude that rounds to infinity as a double.
bool BeyondDoubleRange(long double v) {
    return std::fabs(v) >= std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
}

void CheckLine(const std::string& line, double chi, std::int32_t df, char separator,
               const std::string& where) {
    const std::optional<test_support::ResultLine> parsed = test_support::ParseResultLine(line);
    if (!parsed) fuzz::Fail("result line of the wrong form", line + " | " + where);
    if (parsed->chi != rt::FloatToStrFixed(chi, 8, 4, separator)) {
        fuzz::Fail("chi-square value not the input's printed form", line + " | " + where);
    }
    if (parsed->df != std::to_string(df)) {
        fuzz::Fail("degrees of freedom not the input's", line + " | " + where);
    }
    const std::optional<double> printed =
        test_support::PrintedProbabilityValue(parsed->probability, separator);
    if (!printed) fuzz::Fail("probability not printed with three decimals", line + " | " + where);
    if (chi <= 0 && *printed != 0) fuzz::Fail("non-positive chi-square, probability not 0", line);
    if (!(*printed >= 0 && *printed <= 1)) fuzz::Fail("probability outside [0, 1]", line);
    if (chi > 0) {
        const double exact = boost::math::gamma_p(df / 2.0, chi / 2.0);
        if (std::fabs(*printed - exact) > 0.0005 + 1e-6) {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer, " | exact %.9f", exact);
            fuzz::Fail("probability wrong", line + buffer + " | " + where);
        }
    }
    if (command::ChiValue != chi) fuzz::Fail("ChiValue not the value printed", where);
}

void CheckMathError(const rt::EMathError& error, const std::string& where) {
    const char* expected = test_support::MathErrorMessage(error);
    if (expected == nullptr || error.Message() != expected) {
        fuzz::Fail("arithmetic error of an unknown class or message",
                   error.Message() + " | " + where);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::SetFloatingPointDefaults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = rest.find('\n');
    const std::string_view chi_text = rest.substr(0, split);
    const std::string_view df_text =
        split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
    const std::string where = "chi '" + fuzz::Printable(chi_text) + "', df '" +
                              fuzz::Printable(df_text) + "', separator " + separator;

    rt::SetDecimalSeparator(separator);
    const std::optional<long double> chi = fuzz::ExpectedFloat(chi_text, separator);
    const bool chi_stored = chi && !BeyondDoubleRange(*chi);
    const std::optional<std::int32_t> df = fuzz::ExpectedInt(df_text);
    const bool inputs_valid = chi_stored && df && *df >= 1;

    // A failing step leaves the values of the steps before it assigned and
    // the later ones as they were.
    const double chi_before = command::ChiValue;
    const std::int32_t df_before = chisq::DF;
    const double prob_before = command::Prob;
    const auto kept = [&](bool chi_value, bool degrees, bool prob) {
        if ((chi_value && command::ChiValue != chi_before) || (degrees && chisq::DF != df_before) ||
            (prob && command::Prob != prob_before)) {
            fuzz::Fail("a failing calculation changed a later step's value", where);
        }
    };

    const auto start = std::chrono::steady_clock::now();
    try {
        const std::string line = command::Calculate(chi_text, df_text);
        if (!inputs_valid) fuzz::Fail("a line for invalid input", line + " | " + where);
        CheckLine(line, static_cast<double>(*chi), *df, separator, where);
    } catch (const rt::EConvertError& error) {
        // Whether a DF below 1 is stored before it is refused is left open.
        kept(!chi_stored, !chi_stored || !df, true);
        if (chi_stored && command::ChiValue != static_cast<double>(*chi)) {
            fuzz::Fail("ChiValue not stored before the degrees of freedom failed", where);
        }
        std::string expected;
        if (!chi) {
            expected = fuzz::FloatErrorMessage(chi_text);
        } else if (chi_stored && !df) {
            expected = fuzz::IntErrorMessage(df_text);
        } else if (chi_stored && *df < 1) {
            expected = fuzz::PositiveIntErrorMessage(df_text);
        }
        if (error.Message() != expected) {
            fuzz::Fail("conversion error not the expected one", error.Message() + " | " + where);
        }
    } catch (const rt::EMathError& error) {
        CheckMathError(error, where);
        const bool store_overflow = chi && !chi_stored;
        kept(store_overflow, store_overflow, true);
        if (!store_overflow && !inputs_valid) {
            fuzz::Fail("arithmetic error instead of a conversion error", where);
        }
    }
    // Anything else (EInOutError, std::exception) escapes and is a crash.

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > 0.5)
        std::fprintf(stderr, "slow calculation: %.3f s for %s\n", seconds, where.c_str());
    if (!rt::FloatingPointDefaultsInForce()) fuzz::Fail("floating-point settings changed", where);
    return 0;
}
