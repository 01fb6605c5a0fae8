/*
 * Keeps a single handler, the last one set, for Halt to call.
 */
#include "runtime/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace rt {
namespace {

void (*g_halt_handler)() = nullptr;

}  // namespace

void Halt() {
    if (g_halt_handler != nullptr) g_halt_handler();
    std::fflush(nullptr);
    // Static destructors still run; those of callers' locals do not.
    std::exit(0);
}

void SetHaltHandler(void (*handler)()) { g_halt_handler = handler; }

}  // namespace rt
