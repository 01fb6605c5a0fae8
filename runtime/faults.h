// Raising the arithmetic faults as the program's exceptions (exceptions.h).
// Kept out of line so that the checks in the arithmetic stay small.
#pragma once

#include "runtime/extended_bits.h"

namespace rt {

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

// Raises the exception of `fault`; kNone is no fault and returns.
inline void RaiseIfFault(Fault fault) {
    switch (fault) {
    case Fault::kNone:
        return;
    case Fault::kInvalidOp:
        RaiseInvalidOp();
    case Fault::kZeroDivide:
        RaiseZeroDivide();
    case Fault::kOverflow:
        RaiseOverflow();
    }
}

}  // namespace rt
