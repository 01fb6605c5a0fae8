// The stored separator; reading it from the locale is each platform's own
// (locale_decimal_separator.cpp here and in windows/runtime/ and
// wasm/runtime/).
#include "runtime/decimal_separator.h"

namespace rt {
namespace {

// "." until the program reads the locale's (rt::StartUp).
char g_separator = '.';

}  // namespace

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }

}  // namespace rt
