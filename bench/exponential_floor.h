// The least the terms of one calculation can cost: the rt::ExpExtended calls
// each term makes, with the arguments it passes them, linked in the same
// chain of dependencies as in the term, and the products of PowerHalf for
// the density's power of x. Nothing else of the term's arithmetic is done,
// only what keeps each call waiting for the result its argument needs in the
// calculation (two integer operations that fold that result, masked to
// nothing, into the argument).
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/extended_bits.h"

namespace bench {

class ExponentialFloor {
public:
    // `arguments`: the ExpExtended arguments of one calculation with `df`
    // degrees of freedom, as RecordExpArguments returns them. Exits with a
    // message when they do not fall into terms of the expected shape.
    ExponentialFloor(std::int32_t df, const std::vector<rt::ExtendedBits>& arguments);

    // The calls and products of every term; the result, a mix of all their
    // bits, keeps them all in use.
    std::uint64_t Run() const;

    // The same with the two further calls of e^t that each term made before
    // it computed e^t once: the weight's sinh t and cosh t each started from
    // their own, at the same argument. The floor the speed goal was set
    // against.
    std::uint64_t RunWithRepeatedExponentials() const;

    std::int64_t Terms() const { return static_cast<std::int64_t>(terms_.size()); }

private:
    // One term's arguments. The density's exponential takes -x/2 (x/2 for
    // DF 1), with x the abscissa, which also enters the power.
    struct Term {
        rt::ExtendedBits t;      // e^t, which the transform and the weight start from
        rt::ExtendedBits two_y;  // the transform's e^(2y), y = (pi/2) sinh t
        bool has_density;        // false where the density is 0 without an exponential
        rt::ExtendedBits density_argument;
        double x;
        rt::ExtendedBits z;  // the weight's cosh z, z = (pi/2) sinh t
    };

    std::int32_t df_;
    std::vector<Term> terms_;
};

}  // namespace bench
