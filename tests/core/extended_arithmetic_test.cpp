// The checked extended arithmetic: which operations fault, with which
// exception, and that a faulting assignment leaves its variable unchanged in
// the optimised build.
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

#include "runtime/extended.h"
#include "runtime/extended_constants.h"
#include "tests/support/x87_long_double.h"

namespace {

using rt::Extended;

// Keeps the compiler from folding the operands into constants.
template <typename T>
T Opaque(T value) {
    asm volatile("" : "+m"(value));
    return value;
}

// The largest finite extended value, 2^16384 (1 - 2^-64).
const Extended kLargest = Extended::FromBits({~0ull, 0x7FFE});
// The smallest normal extended value, 2^-16382.
const Extended kSmallestNormal = Extended::FromBits({1ull << 63, 0x0001});

TEST(ExtendedArithmetic, FaultsRaiseTheirExceptionWithItsMessage) {
    const Extended big = Opaque(kLargest);
    EXPECT_THROW(big * 2.0, rt::EOverflow);
    EXPECT_THROW(big + big, rt::EOverflow);
    EXPECT_THROW(Extended(Opaque(1.0)) / 0.0, rt::EZeroDivide);
    EXPECT_THROW(Extended(Opaque(0.0)) / 0.0, rt::EInvalidOp);
    EXPECT_THROW(rt::Sqrt(Opaque(-1.0)), rt::EInvalidOp);
    EXPECT_THROW(rt::Exp(Opaque(11357.0)), rt::EOverflow);
    EXPECT_THROW(rt::ToDouble(Extended(Opaque(2.0)) * DBL_MAX), rt::EOverflow);

    try {
        rt::Sqrt(Opaque(-2.0));
    } catch (const rt::EMathError& e) {
        EXPECT_EQ(e.Message(), "Invalid floating point operation");
    }
    EXPECT_EQ(rt::EZeroDivide().Message(), "Floating point division by zero");
    EXPECT_EQ(rt::EOverflow().Message(), "Floating point overflow");
}

// An unnormal, built from bits that no operation gives, is an invalid
// operation wherever it is used, on either path; a pseudo-denormal is the
// denormal it stands for.
TEST(ExtendedArithmetic, EncodingsNoOperationGivesAreInvalidOperations) {
    for (const rt::ExtendedBits bits : {rt::ExtendedBits{1ull << 62, 0x3FFF},
                                        rt::ExtendedBits{0, 0x3FFF}, rt::ExtendedBits{1, 0x0001}}) {
        const Extended unnormal = Opaque(Extended::FromBits(bits));
        EXPECT_THROW(rt::Sqrt(unnormal), rt::EInvalidOp);
        EXPECT_THROW(rt::ToDouble(unnormal), rt::EInvalidOp);
        EXPECT_THROW(unnormal * 1.0, rt::EInvalidOp);
        EXPECT_THROW(unnormal + 0.0, rt::EInvalidOp);
        EXPECT_THROW(unnormal / 0.0, rt::EInvalidOp);
        EXPECT_THROW(Extended(Opaque(1.0)) / unnormal, rt::EInvalidOp);
    }
    const Extended pseudo_denormal = Opaque(Extended::FromBits({1ull << 63, 0}));
    EXPECT_EQ(pseudo_denormal, kSmallestNormal);
    EXPECT_EQ((pseudo_denormal * Opaque(2.0)).Bits(), (kSmallestNormal * 2.0).Bits());
}

TEST(ExtendedArithmetic, UnderflowAndDenormalsAreNoFault) {
    EXPECT_EQ(rt::Exp(Opaque(-12000.0)), 0.0);
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(1e-320))), 1e-320);
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(1e-300)) * 1e-100), 0.0);
    // 2^-16382 / 2^10 is the denormal 2^-16392: significand 2^53, exponent 0.
    const Extended denormal = Opaque(kSmallestNormal) / 1024.0;
    EXPECT_EQ(denormal.Bits(), (rt::ExtendedBits{1ull << 53, 0}));
    EXPECT_EQ(denormal * 1024.0, kSmallestNormal);
    const Extended root = rt::Sqrt(Opaque(-0.0));
    EXPECT_EQ(root.Bits().sign_exponent, rt::kExtendedSignBit);
}

TEST(ExtendedArithmetic, IntermediatesMayPassTheDoubleRange) {
    // Only the store to double faults; the extended product does not.
    const Extended product = Extended(Opaque(1e300)) * 1e300;
    EXPECT_GT(product, Extended(DBL_MAX) * DBL_MAX * 1e-17);
    EXPECT_EQ(rt::ToDouble(Extended(1.0) / product), 0.0);
    EXPECT_EQ(rt::ToDouble(Extended(1e-300) * (product / 1e300)), 1.0);
    EXPECT_NO_THROW(rt::Exp(Opaque(11356.0)));
}

TEST(ExtendedArithmetic, StoreRoundsOnceFromExtended) {
    // Halfway between two doubles ties to even; a bit above goes up.
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(1.0)) + 0x1p-53), 1.0);
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(1.0)) + 0x1p-53 + 0x1p-62), 1.0 + 0x1p-52);
    // The extended sum rounds first: 2^-65 is lost there, and the store then
    // sees an exact tie. This is the double rounding the stored values carry.
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(1.0)) + 0x1p-53 + 0x1p-65), 1.0);
    // The largest double survives, a value just past its rounding boundary
    // does not.
    EXPECT_EQ(rt::ToDouble(Extended(Opaque(DBL_MAX))), DBL_MAX);
    EXPECT_THROW(rt::ToDouble(Extended(Opaque(DBL_MAX)) * (Extended(1.0) + 0x1p-53)),
                 rt::EOverflow);
}

TEST(ExtendedArithmetic, AFaultingAssignmentKeepsTheOldValue) {
    double stored = 42.0;
    const Extended huge = Opaque(1e308);
    EXPECT_THROW(stored = rt::ToDouble(huge * 10.0), rt::EOverflow);
    EXPECT_EQ(stored, 42.0);
    EXPECT_THROW(stored = rt::ToDouble(Extended(Opaque(3.0)) / 0.0), rt::EZeroDivide);
    EXPECT_EQ(stored, 42.0);
}

TEST(ExtendedArithmetic, ComparisonsTreatBothZerosAsEqual) {
    EXPECT_EQ(Extended(0.0), Extended(-0.0));
    EXPECT_FALSE(Extended(-0.0) < Extended(0.0));
    EXPECT_LT(-kLargest, Extended(-DBL_MAX));
    EXPECT_LT(Extended(0.0), Opaque(kSmallestNormal) / 1e10);
}

TEST(ExtendedConstants, PiOverTwoAndFourAreThe64BitRoundings) {
    // 2^63 pi/2 = 14488038916154245684.77..., rounded up.
    const Extended half_pi_scaled = rt::kHalfPi * 0x1p63;
    EXPECT_EQ(half_pi_scaled.Bits(), (rt::ExtendedBits{14488038916154245685ull, 0x3FFF + 63}));
    EXPECT_EQ(rt::kQuarterPi * 2.0, rt::kHalfPi);
#if CHISQ_TEST_X87
    EXPECT_EQ(test_x87::LongDouble(rt::kHalfPi), 1.57079632679489661923132169163975144L);
#endif
}

}  // namespace
