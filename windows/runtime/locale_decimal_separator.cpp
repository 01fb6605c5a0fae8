// The decimal separator on Windows: the thread's locale, asked through
// GetLocaleInfoA into a two-byte buffer (one character and its terminator).
// A longer setting does not fit, the call fails, and the separator is ".".
#include "runtime/decimal_separator.h"

#include <windows.h>

#include "windows/runtime/locale_settings.h"

namespace rt {
namespace {

char FromThreadLocale() {
    char buffer[2] = {};
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, sizeof buffer) != 2) return '.';
    return buffer[0];
}

}  // namespace

void ReadDecimalSeparatorFromLocale() { SetDecimalSeparator(FromThreadLocale()); }

void ReReadLocaleSettings() {
    SetThreadLocale(LOCALE_USER_DEFAULT);
    ReadDecimalSeparatorFromLocale();
}

}  // namespace rt
