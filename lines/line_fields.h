// The two fields of an input line: the chi-square value and the degrees of
// freedom.
#pragma once

#include <string_view>

namespace lines {

struct LineFields {
    std::string_view chi;
    std::string_view df;
};

// A line with a TAB is split at its first TAB. A line without one is split
// at its last run of spaces (U+0020) that has other bytes on both sides:
// leading spaces stay with CHI and trailing ones with DF, as they would in a
// TAB line, and each field's own rules decide about them. A line with no
// such run is all CHI, with DF empty.
LineFields SplitFields(std::string_view line);

}  // namespace lines
