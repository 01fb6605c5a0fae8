// Which arithmetic carries rt::Extended: the x87 unit where long double is
// the 80-bit format (CHISQ_EXTENDED_X87, set by the build), our own integer
// arithmetic everywhere else. The two give the same bits.
#pragma once

#if CHISQ_EXTENDED_X87
#include "runtime/x87/extended_ops.h"
namespace rt {
using ExtendedOps = x87::ExtendedOps;
}
#else
#include "runtime/soft/extended_ops.h"
namespace rt {
using ExtendedOps = soft::ExtendedOps;
}
#endif
