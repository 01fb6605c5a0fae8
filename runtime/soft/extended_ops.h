// The extended format in our own integer arithmetic (soft_extended.h): the
// path of rt::Extended on processors without an x87 unit, with the x87
// unit's bits. Each operation raises its fault before its value can be used.
#pragma once

#include <compare>
#include <cstdint>

#include "runtime/extended_bits.h"
#include "runtime/faults.h"
#include "runtime/soft/soft_extended.h"

namespace rt::soft {

struct ExtendedOps {
    using Rep = ExtendedBits;

    static Rep FromDouble(double d) { return soft::FromDouble(d); }
    static Rep FromInt(std::int64_t n) { return soft::FromInt64(n); }
    static Rep FromBits(ExtendedBits bits) { return bits; }
    static ExtendedBits ToBits(Rep r) { return r; }

    static Rep Add(Rep a, Rep b) { return Checked(soft::Add(a, b)); }
    static Rep Subtract(Rep a, Rep b) { return Checked(soft::Subtract(a, b)); }
    static Rep Multiply(Rep a, Rep b) { return Checked(soft::Multiply(a, b)); }
    static Rep Divide(Rep a, Rep b) { return Checked(soft::Divide(a, b)); }
    static Rep Sqrt(Rep a) { return Checked(soft::Sqrt(a)); }
    static Rep Negate(Rep a) { return soft::Negate(a); }
    static Rep Abs(Rep a) { return soft::Abs(a); }

    static double ToDouble(Rep a) {
        const DoubleResult r = soft::ToDouble(a);
        if (r.fault != Fault::kNone) [[unlikely]] {
            RaiseIfFault(r.fault);
        }
        return r.value;
    }

    static std::partial_ordering Compare(Rep a, Rep b) { return soft::Compare(a, b); }

private:
    // Copied field by field: a copy of the whole result in one wide load
    // could not take the stores just made and would wait for them.
    static Rep Checked(const ExtendedResult& r) {
        if (r.fault != Fault::kNone) [[unlikely]] {
            RaiseIfFault(r.fault);
        }
        Rep value;
        value.significand = r.value.significand;
        value.sign_exponent = r.value.sign_exponent;
        return value;
    }
};

}  // namespace rt::soft
