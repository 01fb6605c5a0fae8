// The extended format on the x87 unit: x86's long double is the 80-bit
// format itself, and the unit's +, -, *, / and square root are correctly
// rounded to nearest-even into it (with the precision control at 64 bits,
// which the floating-point defaults set). The fast path of rt::Extended.
//
// Each operation checks its own result before it can be used or stored. With
// every fault masked the unit answers a fault with a non-finite value, and no
// non-finite value ever enters a computation, so a fault is exactly a
// non-finite result or a division by zero.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>

#include "runtime/extended_bits.h"
#include "runtime/faults.h"

namespace rt::x87 {

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "the x87 path needs long double to be the 80-bit format");

struct ExtendedOps {
    using Rep = long double;

    static constexpr Rep FromDouble(double d) { return d; }
    static constexpr Rep FromInt(std::int64_t n) { return static_cast<Rep>(n); }

    static Rep FromBits(ExtendedBits bits) {
        Rep r = 0;
        std::memcpy(&r, &bits.significand, 8);
        std::memcpy(reinterpret_cast<char*>(&r) + 8, &bits.sign_exponent, 2);
        return r;
    }
    static ExtendedBits ToBits(Rep r) {
        ExtendedBits bits;
        std::memcpy(&bits.significand, &r, 8);
        std::memcpy(&bits.sign_exponent, reinterpret_cast<const char*>(&r) + 8, 2);
        return bits;
    }

    static Rep Add(Rep a, Rep b) { return Checked(a + b); }
    static Rep Subtract(Rep a, Rep b) { return Checked(a - b); }
    static Rep Multiply(Rep a, Rep b) { return Checked(a * b); }
    static Rep Divide(Rep a, Rep b) {
        if (b == 0) [[unlikely]] {
            // An unnormal dividend, unordered with itself, is refused before
            // the division by zero, as the unit does.
            if (a == 0 || !(a == a)) RaiseInvalidOp();
            RaiseZeroDivide();
        }
        return Checked(a / b);
    }
    static Rep Sqrt(Rep a) {
        if (a < 0) [[unlikely]] {
            RaiseInvalidOp();
        }
        // An unnormal operand gives the unit's not-a-number.
        return Checked(sqrtl(a));
    }
    static constexpr Rep Negate(Rep a) { return -a; }
    static Rep Abs(Rep a) { return fabsl(a); }

    // The store to double: one rounding from extended, subnormals included.
    // An unnormal, which no operation gives, stores as a not-a-number.
    static double ToDouble(Rep a) {
        const double d = static_cast<double>(a);
        if (!std::isfinite(d)) [[unlikely]] {
            if (std::isnan(d)) RaiseInvalidOp();
            RaiseOverflow();
        }
        return d;
    }

    static std::partial_ordering Compare(Rep a, Rep b) { return a <=> b; }

private:
    static Rep Checked(Rep r) {
        if (!std::isfinite(r)) [[unlikely]] {
            if (std::isnan(r)) RaiseInvalidOp();
            RaiseOverflow();
        }
        return r;
    }
};

}  // namespace rt::x87
