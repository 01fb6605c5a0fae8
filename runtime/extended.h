// Arithmetic in the 80-bit extended format with fault checking.
//
// Formulas are carried in Extended (64-bit significand, 15-bit exponent) and
// rounded to double only where a value is stored. +, -, *, / and the square
// root are correctly rounded to nearest-even with gradual underflow, e^y is
// correctly rounded too, so every value is defined by the format alone and is
// the same on every processor. Each operation checks its own result before
// it can be used or stored, so a fault is raised at the operation that causes
// it and the variable being assigned keeps its old value.
//
// No infinity or NaN ever enters a computation: the conversions reject them
// and every operation that would produce one raises first. Underflow,
// denormals and inexact results are never errors.
//
// Where long double is the x87 format the unit does the five operations
// (runtime/x87/); elsewhere our own integer arithmetic does (runtime/soft/).
// Both give the same bits.
#pragma once

#include <compare>
#include <cstdint>

#include "runtime/exceptions.h"
#include "runtime/extended_bits.h"
#include "runtime/extended_ops.h"
#include "runtime/faults.h"

namespace rt {

class Extended {
public:
    constexpr Extended() = default;
    Extended(double value) : rep_(Ops::FromDouble(value)) {}  // NOLINT: implicit by design
    explicit Extended(std::int32_t value) : rep_(Ops::FromInt(value)) {}
#if CHISQ_EXTENDED_X87
    constexpr explicit Extended(long double value) : rep_(value) {}
#endif

    // A value by its fields, as constants are written.
    static Extended FromBits(ExtendedBits bits) { return Make(Ops::FromBits(bits)); }
    ExtendedBits Bits() const { return Ops::ToBits(rep_); }

    friend Extended operator+(Extended a, Extended b) { return Make(Ops::Add(a.rep_, b.rep_)); }
    friend Extended operator-(Extended a, Extended b) {
        return Make(Ops::Subtract(a.rep_, b.rep_));
    }
    friend Extended operator*(Extended a, Extended b) {
        return Make(Ops::Multiply(a.rep_, b.rep_));
    }
    friend Extended operator/(Extended a, Extended b) { return Make(Ops::Divide(a.rep_, b.rep_)); }
    friend Extended operator-(Extended a) { return Make(Ops::Negate(a.rep_)); }

    friend std::partial_ordering operator<=>(Extended a, Extended b) {
        return Ops::Compare(a.rep_, b.rep_);
    }
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

    friend Extended Sqrt(Extended x) { return Make(Ops::Sqrt(x.rep_)); }
    friend Extended Abs(Extended x) { return Make(Ops::Abs(x.rep_)); }
    friend double ToDouble(Extended x) { return Ops::ToDouble(x.rep_); }

private:
    using Ops = ExtendedOps;
    static Extended Make(Ops::Rep rep) {
        Extended x;
        x.rep_ = rep;
        return x;
    }

    Ops::Rep rep_{};
};

// Square root, correctly rounded; a negative operand is an invalid operation,
// the root of -0 is -0.
Extended Sqrt(Extended x);

// |x|.
Extended Abs(Extended x);

// Rounds to the nearest double, ties to even, as when a value is stored.
// A value beyond the largest finite double is an overflow; below the double
// range it becomes a subnormal or zero quietly.
double ToDouble(Extended x);

// e^y correctly rounded, with the extended range: overflows once y * log2(e)
// reaches 16384 (y above about 11356.5); underflows quietly to a denormal or
// zero.
Extended Exp(Extended y);

}  // namespace rt
