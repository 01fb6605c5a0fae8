// The x87 and SSE settings the calculation relies on (x86 processors only):
// set at start, seen to be in force, and given again after a change.
#include <gtest/gtest.h>

#include "runtime/fpu_control.h"

namespace {

// Keeps the compiler from folding the operands into constants.
double Opaque(double value) {
    asm volatile("" : "+m"(value));
    return value;
}

TEST(FloatingPointControl, DefaultsAreInForceAndRestorable) {
    rt::SetFloatingPointDefaults();
    EXPECT_TRUE(rt::FloatingPointDefaultsInForce());
    // Flush-to-zero would lose the subnormals the density relies on.
    unsigned mxcsr = 0x1F80 | 0x8040;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
    EXPECT_FALSE(rt::FloatingPointDefaultsInForce());
    rt::SetFloatingPointDefaults();
    EXPECT_TRUE(rt::FloatingPointDefaultsInForce());
    EXPECT_GT(Opaque(1e-310) * Opaque(0.5), 0.0);
}

}  // namespace
