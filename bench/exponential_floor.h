// The least the terms of one calculation can cost: the expl calls each term
// makes, with the arguments it passes them, linked in the same chain of
// dependencies as in the term, and the products of PowerHalf for the
// density's power of x. Nothing else of the term's arithmetic is done, only
// what keeps each call waiting for the result its argument needs in the
// calculation (an addition of that result times zero).
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

class ExponentialFloor {
public:
    // `arguments`: the expl arguments of one calculation with `df` degrees of
    // freedom, as RecordExplArguments returns them. Exits with a message when
    // they do not fall into terms of the expected shape.
    ExponentialFloor(std::int32_t df, const std::vector<long double>& arguments);

    // The calls and products of every term; the sum keeps them all in use.
    long double Run() const;

    // The same with the two further calls of e^t that each term made before
    // it computed e^t once: the weight's sinh t and cosh t each started from
    // their own, at the same argument. The floor the speed goal was set
    // against.
    long double RunWithRepeatedExponentials() const;

    std::int64_t Terms() const { return static_cast<std::int64_t>(terms_.size()); }

private:
    // One term's arguments. The density's exponential takes scale * x, with
    // x the abscissa, which also enters the power.
    struct Term {
        long double t;      // e^t, which the transform and the weight start from
        long double two_y;  // the transform's e^(2y), y = (pi/2) sinh t
        bool has_density;   // false where the density is 0 without an exponential
        double x;
        long double z;  // the weight's cosh z, z = (pi/2) sinh t
    };

    std::int32_t df_;
    long double scale_;  // 0.5 for DF 1, -0.5 otherwise
    std::vector<Term> terms_;
};

}  // namespace bench
