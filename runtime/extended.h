// Arithmetic in the 80-bit extended format with fault checking.
//
// Formulas are carried in long double (64-bit significand, 15-bit exponent)
// and rounded to double only where a value is stored. Each operation checks
// its own result before it can be used or stored, so a fault is raised at
// the operation that causes it and the variable being assigned keeps its old
// value. The compiler cannot move an operation across its check, because the
// check reads the operation's result.
//
// No infinity or NaN ever enters a computation: the conversions reject them
// and every operation that would produce one raises first. A fault is
// therefore exactly a non-finite result, or a division by zero. Underflow,
// denormals and inexact results are never errors.
#pragma once

#include <cmath>
#include <compare>

#include "runtime/exceptions.h"

namespace rt {

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double value) : value_(value) {}  // NOLINT: implicit by design

    constexpr long double Value() const { return value_; }

    friend Extended operator+(Extended a, Extended b) { return Checked(a.value_ + b.value_); }
    friend Extended operator-(Extended a, Extended b) { return Checked(a.value_ - b.value_); }
    friend Extended operator*(Extended a, Extended b) { return Checked(a.value_ * b.value_); }
    friend Extended operator/(Extended a, Extended b) {
        if (b.value_ == 0) [[unlikely]] {
            if (a.value_ == 0) RaiseInvalidOp();
            RaiseZeroDivide();
        }
        return Checked(a.value_ / b.value_);
    }
    friend Extended operator-(Extended a) { return Extended(-a.value_); }

    friend auto operator<=>(Extended a, Extended b) = default;
    friend bool operator==(Extended a, Extended b) = default;

private:
    static Extended Checked(long double r) {
        if (!std::isfinite(r)) [[unlikely]] {
            if (std::isnan(r)) RaiseInvalidOp();
            RaiseOverflow();
        }
        return Extended(r);
    }

    long double value_ = 0;
};

// Square root, correctly rounded; a negative operand is an invalid operation,
// the root of -0 is -0.
inline Extended Sqrt(Extended x) {
    if (x.Value() < 0) [[unlikely]] {
        RaiseInvalidOp();
    }
    return Extended(sqrtl(x.Value()));
}

// e^y with the extended range: overflows once y * log2(e) reaches 16384
// (y above about 11356.5); underflows quietly to a denormal or zero.
inline Extended Exp(Extended y) {
    const long double r = expl(y.Value());
    if (std::isinf(r)) [[unlikely]] {
        RaiseOverflow();
    }
    return Extended(r);
}

inline Extended Abs(Extended x) { return Extended(fabsl(x.Value())); }

// Rounds to the nearest double, ties to even, as when a value is stored.
// A value beyond the largest finite double is an overflow; below the double
// range it becomes a subnormal or zero quietly.
inline double ToDouble(Extended x) {
    const double d = static_cast<double>(x.Value());
    if (std::isinf(d)) [[unlikely]] {
        RaiseOverflow();
    }
    return d;
}

}  // namespace rt
