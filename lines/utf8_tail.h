// Text cut at an arbitrary byte may end inside a UTF-8 character.
#pragma once

#include <cstddef>
#include <string_view>

namespace lines {

// The length of `bytes` without an incomplete UTF-8 character at their end:
// a lead byte followed by fewer continuation bytes than it announces. Any
// other end, invalid bytes included, counts as whole, so at most three bytes
// are left out.
std::size_t WholeCharactersLength(std::string_view bytes);

}  // namespace lines
