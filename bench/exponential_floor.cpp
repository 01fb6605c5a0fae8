#include "bench/exponential_floor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "chisq/de_transform.h"
#include "chisq/density.h"

namespace bench {
namespace {

[[noreturn]] void WrongShape(std::int32_t df, std::size_t at) {
    std::fprintf(stderr, "expl arguments of DF %d do not form terms (at call %zu)\n", df, at);
    std::exit(1);
}

}  // namespace

// A term calls expl for e^t, e^(2y), the density (except where DF 1 meets
// x = 0, that is where u rounded to -1), then e^z for the weight.
ExponentialFloor::ExponentialFloor(std::int32_t df, const std::vector<long double>& arguments)
    : df_(df), scale_(df == 1 ? 0.5L : -0.5L) {
    std::size_t i = 0;
    const auto next = [&]() {
        if (i == arguments.size()) WrongShape(df, i);
        return arguments[i++];
    };
    while (i < arguments.size()) {
        Term term{};
        term.t = next();
        term.two_y = next();
        const double u = chisq::Tanh(static_cast<double>(term.two_y / 2));
        term.has_density = !(df == 1 && u == -1.0);
        if (term.has_density) term.x = static_cast<double>(next() / scale_);
        term.z = next();
        // y and z are both (pi/2) sinh t, rounded differently.
        if (!(fabsl(term.z - term.two_y / 2) <= 1e-12L * fabsl(term.z))) WrongShape(df, i - 1);
        terms_.push_back(term);
    }
}

long double ExponentialFloor::Run() const {
    long double sum = 0;
    for (const Term& term : terms_) {
        // The transform: e^t, then e^(2y) from it, then the density at the
        // abscissa that comes from e^(2y), beside the power of that abscissa.
        const long double e = expl(term.t);
        const long double e_two_y = expl(term.two_y + e * 0);
        if (term.has_density) {
            const double x = static_cast<double>(term.x + e_two_y * 0);
            const long double density = expl(scale_ * x);
            const double power = df_ >= 3 ? chisq::PowerHalf(df_ - 2, x) : 1.0;
            sum += density * power;
        }
        // The weight: e^z from e^t.
        sum += expl(term.z + e * 0);
    }
    return sum;
}

}  // namespace bench

namespace bench {

long double ExponentialFloor::RunWithRepeatedExponentials() const {
    long double sum = 0;
    for (const Term& term : terms_) {
        const long double e = expl(term.t);
        const long double e_two_y = expl(term.two_y + e * 0);
        if (term.has_density) {
            const double x = static_cast<double>(term.x + e_two_y * 0);
            const long double density = expl(scale_ * x);
            const double power = df_ >= 3 ? chisq::PowerHalf(df_ - 2, x) : 1.0;
            sum += density * power;
        }
        // The weight: sinh t from its own e^t, e^z from it, and cosh t from
        // a third e^t.
        const long double e_sinh = expl(term.t);
        const long double e_z = expl(term.z + e_sinh * 0);
        const long double e_cosh = expl(term.t);
        sum += e_z + e_cosh;
    }
    return sum;
}

}  // namespace bench
