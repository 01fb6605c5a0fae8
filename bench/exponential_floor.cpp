#include "bench/exponential_floor.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    std::fprintf(stderr, "ExpExtended call %zu of DF %d is not a density's\n", at, df);
    std::exit(1);
}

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

// Every call is a density's: its argument is -x/2 (x/2 for DF 1) for a
// non-negative double x, exactly.
ExponentialFloor::ExponentialFloor(std::int32_t df, const std::vector<ExtendedBits>& arguments)
    : df_(df) {
    const Extended scale(df == 1 ? 0.5 : -0.5);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Term term{arguments[i], ToDouble(Extended::FromBits(arguments[i]) / scale)};
        if (!(term.x >= 0) || !((Extended(term.x) * scale).Bits() == term.density_argument)) {
            WrongShape(df, i);
        }
        terms_.push_back(term);
    }
}

std::uint64_t ExponentialFloor::Run() const {
    const std::uint64_t zero = OpaqueZero();
    std::uint64_t mix = 0;
    // The terms do not wait for each other, as in the calculation, where only
    // their sum does.
    for (const Term& term : terms_) {
        const double x = After(term.x, 0, zero);
        mix ^= Exp(After(term.density_argument, rt::BitsOfDouble(x), zero));
        const double power = df_ >= 3 ? chisq::PowerHalf(df_ - 2, x) : 1.0;
        mix ^= rt::BitsOfDouble(power);
    }
    return mix;
}

}  // namespace bench
