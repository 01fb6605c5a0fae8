// Extended values as x86's long double, for tests that compare with the x87
// unit or with long double literals: only where long double is the 80-bit
// format (CHISQ_TEST_X87 is 1 there).
#pragma once

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
#define CHISQ_TEST_X87 1

#include <cstring>

#include "runtime/extended.h"

namespace test_x87 {

inline rt::ExtendedBits BitsOf(long double value) {
    rt::ExtendedBits bits;
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.sign_exponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return bits;
}

inline long double LongDouble(rt::ExtendedBits bits) {
    long double value = 0;
    std::memcpy(&value, &bits.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &bits.sign_exponent, 2);
    return value;
}

inline long double LongDouble(rt::Extended x) { return LongDouble(x.Bits()); }
inline rt::Extended FromLongDouble(long double value) {
    return rt::Extended::FromBits(BitsOf(value));
}

}  // namespace test_x87

#else
#define CHISQ_TEST_X87 0
#endif
