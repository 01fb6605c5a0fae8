// The least the terms of one calculation can cost: the rt::ExpExtended calls
// each term makes, with the arguments it passes them, and the products of
// PowerHalf for the density's power of x. The transform and the weight come
// from the node table, so a term's one call is the density's, at the
// abscissa that also enters the power. Nothing else of the term's arithmetic
// is done, only what keeps the compiler from folding the calls (the
// abscissa read through an opaque zero).
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/extended_bits.h"

namespace bench {

class ExponentialFloor {
public:
    // `arguments`: the ExpExtended arguments of one calculation with `df`
    // degrees of freedom, as RecordExpArguments returns them. Exits with a
    // message when one is not a density's argument (a term outside the node
    // table computes its transform and weight as well).
    ExponentialFloor(std::int32_t df, const std::vector<rt::ExtendedBits>& arguments);

    // The calls and products of every term; the result, a mix of all their
    // bits, keeps them all in use.
    std::uint64_t Run() const;

    std::int64_t Terms() const { return static_cast<std::int64_t>(terms_.size()); }

private:
    // The density's exponential takes -x/2 (x/2 for DF 1), with x the
    // abscissa; terms whose density is 0 without an exponential (DF 1 at
    // x = 0) make no call and are not here.
    struct Term {
        rt::ExtendedBits density_argument;
        double x;
    };

    std::int32_t df_;
    std::vector<Term> terms_;
};

}  // namespace bench
