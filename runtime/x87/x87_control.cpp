#include "runtime/x87/x87_control.h"

#include <cstdint>

namespace rt::x87 {
namespace {

// All exceptions masked, 64-bit significand, round to nearest.
constexpr std::uint16_t kX87Control = 0x037F;
// The bits of the control word that are settings.
constexpr std::uint16_t kX87SettingsMask = 0x0F3F;

}  // namespace

void SetX87Defaults() {
    std::uint16_t cw = kX87Control;
    asm volatile("fclex\n\tfldcw %0" : : "m"(cw));
}

bool X87DefaultsInForce() {
    std::uint16_t cw = 0;
    asm volatile("fnstcw %0" : "=m"(cw));
    return (cw & kX87SettingsMask) == (kX87Control & kX87SettingsMask);
}

}  // namespace rt::x87
