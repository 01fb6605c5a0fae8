// The 128-bit integers of the integer arithmetic: the compiler's own where
// it has them, two 64-bit halves elsewhere (32-bit x86) or when
// CHISQ_PORTABLE_INT128 is 1, which lets the halves be tested where the
// compiler's type is there to compare with. Both give the same bits.
#pragma once

#if defined(__SIZEOF_INT128__) && !(defined(CHISQ_PORTABLE_INT128) && CHISQ_PORTABLE_INT128)

namespace rt {
using Uint128 = unsigned __int128;
using Int128 = __int128;
}  // namespace rt

#else

#include "runtime/portable_int128.h"

namespace rt {
using Uint128 = PortableUint128;
using Int128 = PortableInt128;
}  // namespace rt

#endif
