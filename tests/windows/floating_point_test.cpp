// The floating-point settings on Windows x64: the program sets its own at
// start, and they must hold through the C++ throw that carries an arithmetic
// fault to the error display (table-based unwinding, under Wine).
#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/exceptions.h"
#include "runtime/extended.h"
#include "runtime/fpu_control.h"
#include "runtime/start_up.h"

namespace {

std::uint16_t X87ControlWord() {
    std::uint16_t cw = 0;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

// Overflows on the store to double, several calls deep.
[[gnu::noinline]] double Overflowing(int depth) {
    if (depth > 0) return Overflowing(depth - 1) + 1.0;
    volatile double huge = 1e308;
    return rt::ToDouble(rt::Extended(huge) * 10.0);
}

TEST(FloatingPoint, StartUpReplacesTheWindowsPrecision) {
    // Windows x64 starts a thread at 53-bit precision, 0x027F (Wine at
    // 0x037F); long double arithmetic needs all 64 bits.
    const std::uint16_t windows_default = 0x027F;
    asm volatile("fldcw %0" : : "m"(windows_default));
    ASSERT_FALSE(rt::FloatingPointDefaultsInForce());
    rt::StartUp();
    EXPECT_TRUE(rt::FloatingPointDefaultsInForce());
    EXPECT_EQ(X87ControlWord() & 0x0F3F, 0x033F);
}

TEST(FloatingPoint, SettingsHoldThroughAThrownArithmeticFault) {
    rt::SetFloatingPointDefaults();
    EXPECT_THROW(Overflowing(5), rt::EOverflow);
    EXPECT_TRUE(rt::FloatingPointDefaultsInForce());
    EXPECT_EQ(X87ControlWord() & 0x0F3F, 0x033F);
    // Arithmetic after the throw still carries 64 significant bits.
    volatile long double one = 1.0L, three = 3.0L;
    const long double third = one / three;
    EXPECT_NE(static_cast<long double>(static_cast<double>(third)), third);
}

}  // namespace
