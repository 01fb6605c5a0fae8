// The decimal separator used to read and write numbers: one single-byte
// character taken from the user's locale (LC_NUMERIC), or "." when the
// locale's separator is longer than one byte or cannot be read. It is "."
// until the program reads the locale's: once at start-up (rt::StartUp) and
// again whenever the user's locale settings change.
#pragma once

namespace rt {

char DecimalSeparator();

// Reads the separator from the environment's locale (LC_ALL, LC_NUMERIC,
// LANG), independent of the C library's current locale.
void ReadDecimalSeparatorFromLocale();

// For a caller that knows the separator already (tests, a toolkit's locale).
void SetDecimalSeparator(char separator);

}  // namespace rt
