// Where text cut at any byte ends in whole UTF-8 characters.
#include <gtest/gtest.h>

#include <string_view>

#include "lines/utf8_tail.h"

namespace {

TEST(WholeCharactersLength, LeavesOutOnlyAnIncompleteLastCharacter) {
    const struct {
        std::string_view bytes;
        std::size_t whole;
    } cases[] = {
        {"", 0},
        {"ab", 2},
        {"a\xc3\xa9", 3},             // é whole
        {"a\xc3", 1},                 // é cut after its lead byte
        {"a\xe3\x82\xab", 4},         // カ whole
        {"a\xe3\x82", 1},             // カ cut after two of three bytes
        {"a\xe3", 1},                 //   and after one
        {"a\xf0\x9f\x98\x80", 5},     // a four-byte character whole
        {"a\xf0\x9f\x98", 1},         //   and cut after three
        {"a\x80", 2},                 // a stray continuation byte is no beginning
        {"\x80\x80\x80\x80", 4},      //   nor are four of them
        {"a\xff", 1},                 // 0xFF announces four bytes, like a lead byte
        {"a\xc3\xa9\xa9", 4},         // more continuation bytes than announced
        {"\xe3\x82\xab\xe3\x82", 3},  // the whole character before the cut one stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(lines::WholeCharactersLength(c.bytes), c.whole);
    }
}

}  // namespace
