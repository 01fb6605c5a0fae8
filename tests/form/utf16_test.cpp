// UTF-8 to UTF-16 and back, as the shells hand texts to the form's rules.
#include "form/utf16.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/form/row_name.h"

namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf16FromUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf16FromUtf8Test, Converts) {
    EXPECT_EQ(form::Utf16FromUtf8(GetParam().utf8), GetParam().utf16);
}

// Each ill-formed sequence becomes one U+FFFD per maximal start of a
// sequence, as the Unicode standard recommends.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, Utf16FromUtf8Test, testing::Values(
    Utf8Case{"ASCII", "a1.", u"a1."},
    Utf8Case{"two, three and four bytes", "\xC3\xA4\xE3\x82\xAB\xF0\x9F\x98\x80", u"äカ😀"},
    Utf8Case{"a lone continuation byte", "a\x80" "b", u"a\uFFFDb"},
    Utf8Case{"a truncated sequence then ASCII", "\xE3\x82" "a", u"\uFFFDa"},
    Utf8Case{"a truncated sequence at the end", "a\xF0\x9F\x98", u"a\uFFFD"},
    Utf8Case{"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
    Utf8Case{"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    Utf8Case{"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}
), [](const auto& info) { return form_tests::RowName(info.param.name); });
// clang-format on

TEST(Utf8FromUtf16, PairsJoinedUnpairedSurrogatesReplaced) {
    EXPECT_EQ(form::Utf8FromUtf16(u"aä😀"), "a\xC3\xA4\xF0\x9F\x98\x80");
    EXPECT_EQ(form::Utf8FromUtf16(std::u16string{u'a', 0xD83D, u'b', 0xDE00}),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

TEST(CodePoints, PairsCountOnceUnpairedSurrogatesEach) {
    EXPECT_EQ(form::CodePointCount(u"a😀b"), 3u);
    EXPECT_EQ(form::CodePointCount(std::u16string{0xDE00, 0xD83D}), 2u);
    EXPECT_EQ(form::CodePointAt(u"😀", 0), U'😀');
    EXPECT_EQ(form::CodePointAt(u"😀", 1), char32_t{0xDE00});
    EXPECT_EQ(form::CodePointStartBefore(u"a😀", 3), 1u);
}

}  // namespace
