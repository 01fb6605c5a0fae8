// Look-ups in the Unicode tables (unicode_tables.h) by code point.
#pragma once

#include <string>

#include "form/unicode_tables.h"

namespace form::unicode {

GraphemeBreak GraphemeBreakOf(char32_t code_point);

// Shows nothing itself but breaks the line or reorders what follows: a
// control character (C0, DEL, C1), a line or paragraph separator, an
// explicit bidirectional embedding, override or isolate.
bool IsInvisibleControl(char32_t code_point);

// A right-to-left letter: bidirectional class R or AL.
bool IsRightToLeft(char32_t code_point);

// Appends the full lower case of `code_point` (one code point, or more for
// the few that lower to several; context-free) to `out` in UTF-16.
void AppendLowerCase(char32_t code_point, std::u16string& out);

}  // namespace form::unicode
