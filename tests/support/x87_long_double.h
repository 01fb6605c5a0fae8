// Extended values as x86's long double, for tests that compare with the x87
// unit or with long double literals: only where long double is the 80-bit
// format (CHISQ_TEST_X87 is 1 there).
#pragma once

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
#define CHISQ_TEST_X87 1

#include "runtime/extended.h"
#include "runtime/x87/extended_ops.h"

namespace test_x87 {

// The x87 path's own conversions, built on x86 whichever path carries
// rt::Extended.
inline rt::ExtendedBits BitsOf(long double value) { return rt::x87::ExtendedOps::ToBits(value); }
inline long double LongDouble(rt::ExtendedBits bits) {
    return rt::x87::ExtendedOps::FromBits(bits);
}

inline long double LongDouble(rt::Extended x) { return LongDouble(x.Bits()); }

}  // namespace test_x87

#else
#define CHISQ_TEST_X87 0
#endif
