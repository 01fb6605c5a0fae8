#include "runtime/fpu_control.h"

#include <cstdint>

namespace rt {
namespace {

// x87: all exceptions masked, 64-bit significand, round to nearest.
constexpr std::uint16_t kX87Control = 0x037F;
// SSE: all exceptions masked, round to nearest, FTZ and DAZ off.
constexpr std::uint32_t kMxcsrControl = 0x1F80;
// The MXCSR bits that are settings rather than sticky flags.
constexpr std::uint32_t kMxcsrSettingsMask = 0xFFC0;

}  // namespace

void SetFloatingPointDefaults() {
    std::uint16_t cw = kX87Control;
    std::uint32_t mxcsr = kMxcsrControl;
    asm volatile("fclex\n\tfldcw %0" : : "m"(cw));
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

bool FloatingPointDefaultsInForce() {
    std::uint16_t cw = 0;
    std::uint32_t mxcsr = 0;
    asm volatile("fnstcw %0" : "=m"(cw));
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    return (cw & 0x0F3F) == (kX87Control & 0x0F3F) &&
           (mxcsr & kMxcsrSettingsMask) == (kMxcsrControl & kMxcsrSettingsMask);
}

}  // namespace rt
