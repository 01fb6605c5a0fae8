#include "bench/exponential_floor.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "chisq/de_transform.h"
#include "chisq/density.h"
#include "runtime/double_bits.h"
#include "runtime/extended.h"
#include "runtime/extended_exp.h"

namespace bench {
namespace {

using rt::Extended;
using rt::ExtendedBits;
using rt::ToDouble;

[[noreturn]] void WrongShape(std::int32_t df, std::size_t at) {
    std::fprintf(stderr, "ExpExtended arguments of DF %d do not form terms (at call %zu)\n", df,
                 at);
    std::exit(1);
}

double ValueOf(ExtendedBits bits) { return ToDouble(Extended::FromBits(bits)); }

// 0, which the compiler cannot know: what masks a result before it is
// folded into the next argument.
std::uint64_t OpaqueZero() {
    std::uint64_t zero = 0;
    benchmark::DoNotOptimize(zero);
    return zero;
}

// `bits`, unchanged, but only once `result` is known.
ExtendedBits After(ExtendedBits bits, std::uint64_t result, std::uint64_t zero) {
    return {bits.significand | (result & zero), bits.sign_exponent};
}

double After(double value, std::uint64_t result, std::uint64_t zero) {
    return rt::DoubleOfBits(rt::BitsOfDouble(value) | (result & zero));
}

// The significand alone, read as the calculation reads a result: field by
// field (one 16-byte load from the callee's narrower stores would wait for
// the cache).
std::uint64_t Exp(ExtendedBits y) { return rt::ExpExtended(y).value.significand; }

}  // namespace

// A term calls ExpExtended for e^t, e^(2y), the density (except where DF 1
// meets x = 0, that is where u rounded to -1), then e^z for the weight.
ExponentialFloor::ExponentialFloor(std::int32_t df, const std::vector<ExtendedBits>& arguments)
    : df_(df) {
    const Extended scale(df == 1 ? 0.5 : -0.5);
    std::size_t i = 0;
    const auto next = [&]() {
        if (i == arguments.size()) WrongShape(df, i);
        return arguments[i++];
    };
    while (i < arguments.size()) {
        Term term{};
        term.t = next();
        term.two_y = next();
        const double y = ToDouble(Extended::FromBits(term.two_y) * 0.5);
        term.has_density = !(df == 1 && chisq::Tanh(y) == -1.0);
        if (term.has_density) {
            term.density_argument = next();
            term.x = ToDouble(Extended::FromBits(term.density_argument) / scale);
        }
        term.z = next();
        // y and z are both (pi/2) sinh t, rounded differently.
        const double z = ValueOf(term.z);
        if (!(std::fabs(z - y) <= 1e-12 * std::fabs(z))) WrongShape(df, i - 1);
        terms_.push_back(term);
    }
}

std::uint64_t ExponentialFloor::Run() const {
    const std::uint64_t zero = OpaqueZero();
    std::uint64_t mix = 0;
    for (const Term& term : terms_) {
        // The transform: e^t, then e^(2y) from it, then the density at the
        // abscissa that comes from e^(2y), beside the power of that abscissa.
        const std::uint64_t e = Exp(term.t);
        const std::uint64_t e_two_y = Exp(After(term.two_y, e, zero));
        if (term.has_density) {
            const double x = After(term.x, e_two_y, zero);
            mix ^= Exp(After(term.density_argument, rt::BitsOfDouble(x), zero));
            const double power = df_ >= 3 ? chisq::PowerHalf(df_ - 2, x) : 1.0;
            mix ^= rt::BitsOfDouble(power);
        }
        // The weight: e^z from e^t.
        mix ^= Exp(After(term.z, e, zero));
    }
    return mix;
}

std::uint64_t ExponentialFloor::RunWithRepeatedExponentials() const {
    const std::uint64_t zero = OpaqueZero();
    std::uint64_t mix = 0;
    for (const Term& term : terms_) {
        const std::uint64_t e = Exp(term.t);
        const std::uint64_t e_two_y = Exp(After(term.two_y, e, zero));
        if (term.has_density) {
            const double x = After(term.x, e_two_y, zero);
            mix ^= Exp(After(term.density_argument, rt::BitsOfDouble(x), zero));
            const double power = df_ >= 3 ? chisq::PowerHalf(df_ - 2, x) : 1.0;
            mix ^= rt::BitsOfDouble(power);
        }
        // The weight: sinh t from its own e^t, e^z from it, and cosh t from
        // a third e^t.
        const std::uint64_t e_sinh = Exp(term.t);
        mix ^= Exp(After(term.z, e_sinh, zero));
        mix ^= Exp(term.t);
    }
    return mix;
}

}  // namespace bench
