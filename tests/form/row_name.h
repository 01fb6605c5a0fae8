// A table row's name for GoogleTest from the words that describe it:
// letters and digits as they are, each run of anything else as one "_"
// ("a control, then the cut" gives "a_control_then_the_cut").
#pragma once

#include <string>
#include <string_view>

namespace form_tests {

inline std::string RowName(std::string_view description) {
    std::string name;
    bool gap = false;
    for (const char c : description) {
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!plain) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '_';
        gap = false;
        name += c;
    }
    return name.empty() ? "unnamed" : name;
}

}  // namespace form_tests
