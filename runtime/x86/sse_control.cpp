#include "runtime/x86/sse_control.h"

#include <cstdint>

namespace rt::x86 {
namespace {

// All exceptions masked, round to nearest, FTZ and DAZ off.
constexpr std::uint32_t kMxcsrControl = 0x1F80;
// The MXCSR bits that are settings rather than sticky flags.
constexpr std::uint32_t kMxcsrSettingsMask = 0xFFC0;

}  // namespace

void SetSseDefaults() {
    std::uint32_t mxcsr = kMxcsrControl;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

bool SseDefaultsInForce() {
    std::uint32_t mxcsr = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    return (mxcsr & kMxcsrSettingsMask) == (kMxcsrControl & kMxcsrSettingsMask);
}

}  // namespace rt::x86
