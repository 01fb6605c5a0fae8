/*
 * Splits without copying: both fields are views into the caller's text, valid only as long as it
 * is.
 */
#include "lines/line_fields.h"

namespace lines {

LineFields SplitFields(std::string_view line) {
    constexpr auto npos = std::string_view::npos;
    const std::size_t tab = line.find('\t');
    if (tab != npos) return {line.substr(0, tab), line.substr(tab + 1)};

    const LineFields unsplit{line, {}};
    const std::size_t last_other = line.find_last_not_of(' ');
    if (last_other == npos) return unsplit;
    // In "3.5  2 " last_other is 5, run_end 4 and chi_end 2, which gives "3.5" and "2 ".
    const std::size_t run_end = line.find_last_of(' ', last_other);
    if (run_end == npos) return unsplit;
    const std::size_t chi_end = line.find_last_not_of(' ', run_end);
    if (chi_end == npos) return unsplit;  // only leading spaces
    return {line.substr(0, chi_end + 1), line.substr(run_end + 1)};
}

}  // namespace lines
