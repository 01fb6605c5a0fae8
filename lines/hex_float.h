// A double as C's "%a" writes it with glibc, e.g. "0x1.e6668f512728ep-1":
// the exact bits in a form any build can compare, written by our own code so
// that every C library gives the same text.
#pragma once

#include <string>

namespace lines {

// Normal numbers "0x1.<hex>p<exp>" with trailing zero digits dropped (and the
// point with them), subnormals "0x0.<hex>p-1022", zeros "0x0p+0"; a minus sign
// for a negative value or zero. `value` is finite.
std::string HexFloat(double value);

}  // namespace lines
