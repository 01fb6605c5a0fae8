// The checked extended arithmetic: which operations fault, with which
// exception, and that a faulting assignment leaves its variable unchanged in
// the optimised build.
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

#include "runtime/extended.h"

namespace {

using rt::Extended;

// Keeps the compiler from folding the operands into constants.
template <typename T>
T Opaque(T value) {
    asm volatile("" : "+m"(value));
    return value;
}

TEST(ExtendedArithmetic, FaultsRaiseTheirExceptionWithItsMessage) {
    const Extended big = Opaque(LDBL_MAX);
    EXPECT_THROW(big * 2.0L, rt::EOverflow);
    EXPECT_THROW(big + big, rt::EOverflow);
    EXPECT_THROW(Extended(Opaque(1.0L)) / 0.0L, rt::EZeroDivide);
    EXPECT_THROW(Extended(Opaque(0.0L)) / 0.0L, rt::EInvalidOp);
    EXPECT_THROW(rt::Sqrt(Opaque(-1.0L)), rt::EInvalidOp);
    EXPECT_THROW(rt::Exp(Opaque(11357.0L)), rt::EOverflow);
    EXPECT_THROW(rt::ToDouble(Opaque(2.0L) * DBL_MAX), rt::EOverflow);

    try {
        rt::Sqrt(Opaque(-2.0L));
    } catch (const rt::EMathError& e) {
        EXPECT_EQ(e.Message(), "Invalid floating point operation");
    }
    EXPECT_EQ(rt::EZeroDivide().Message(), "Floating point division by zero");
    EXPECT_EQ(rt::EOverflow().Message(), "Floating point overflow");
}

TEST(ExtendedArithmetic, UnderflowAndDenormalsAreNoFault) {
    EXPECT_EQ(rt::Exp(Opaque(-12000.0L)).Value(), 0.0L);
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(1e-320L))), 1e-320);
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(1e-400L))), 0.0);
    EXPECT_EQ((Extended(Opaque(LDBL_MIN)) / 1e10L).Value(), LDBL_MIN / 1e10L);
    const Extended root = rt::Sqrt(Opaque(-0.0L));
    EXPECT_TRUE(std::signbit(root.Value()));
}

TEST(ExtendedArithmetic, IntermediatesMayPassTheDoubleRange) {
    // Only the store to double faults; the extended product does not.
    const Extended product = Extended(Opaque(1e300L)) * 1e300L;
    EXPECT_EQ(product.Value(), 1e300L * 1e300L);
    EXPECT_EQ(rt::ToDouble(Extended(1.0L) / product), 0.0);
    EXPECT_NO_THROW(rt::Exp(Opaque(11356.0L)));
}

TEST(ExtendedArithmetic, StoreRoundsOnceFromExtended) {
    // Halfway between two doubles ties to even; a bit above goes up.
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(1.0L)) + 0x1p-53L), 1.0);
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(1.0L)) + 0x1p-53L + 0x1p-62L), 1.0 + 0x1p-52);
    // The extended sum rounds first: 2^-65 is lost there, and the store then
    // sees an exact tie. This is the double rounding the stored values carry.
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(1.0L)) + 0x1p-53L + 0x1p-65L), 1.0);
    // The largest double survives, a value just past its rounding boundary
    // does not.
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(static_cast<long double>(DBL_MAX)))), DBL_MAX);
    EXPECT_THROW(
        rt::ToDouble(Extended(Opaque(static_cast<long double>(DBL_MAX))) * (1.0L + 0x1p-53L)),
        rt::EOverflow);
}

TEST(ExtendedArithmetic, AFaultingAssignmentKeepsTheOldValue) {
    double stored = 42.0;
    const Extended huge = Opaque(1e308L);
    EXPECT_THROW(stored = rt::ToDouble(huge * 10.0L), rt::EOverflow);
    EXPECT_EQ(stored, 42.0);
    EXPECT_THROW(stored = rt::ToDouble(Extended(Opaque(3.0L)) / 0.0L), rt::EZeroDivide);
    EXPECT_EQ(stored, 42.0);
}

}  // namespace
