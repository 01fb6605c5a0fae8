// The decimal separator used to read and write numbers: one single-byte
// character taken from the user's locale (LC_NUMERIC), or "." when the
// locale's separator is longer than one byte or cannot be read.
#pragma once

namespace rt {

char DecimalSeparator();

// Reads the separator again from the environment's locale; called at
// start-up and whenever the user's locale settings change.
void ReadDecimalSeparatorFromLocale();

// For a caller that knows the separator already (tests, a toolkit's locale).
void SetDecimalSeparator(char separator);

}  // namespace rt
