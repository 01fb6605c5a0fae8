/*
 * Throws the program's exception for each arithmetic fault, one non-returning function apiece.
 */
#include "runtime/faults.h"

#include "runtime/exceptions.h"

namespace rt {

void RaiseInvalidOp() { throw EInvalidOp(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseOverflow() { throw EOverflow(); }

}  // namespace rt
