/*
 * Looks back from the end for the last byte that is not a continuation byte and compares the
 * length it announces with the bytes present.
 */
#include "lines/utf8_tail.h"

#include <algorithm>

namespace lines {

std::size_t WholeCharactersLength(std::string_view bytes) {
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        // For an end of E2 82, length is 3 and back is 2, so both bytes are left out.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

}  // namespace lines
