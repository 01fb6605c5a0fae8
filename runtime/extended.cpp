#include "runtime/extended.h"

namespace rt {

// Kept out of line so that the checks in the arithmetic stay small.
void RaiseInvalidOp() { throw EInvalidOp(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseOverflow() { throw EOverflow(); }

}  // namespace rt
