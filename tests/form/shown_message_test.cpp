// The error box's on-screen form of a message: invisible controls as the
// replacement character, long messages cut in the middle at character
// boundaries with a count of what was left out, right-to-left text kept
// from turning the message around; the UTF-8 form the same as converting
// the message whole.
#include "form/shown_message.h"

#include <gtest/gtest.h>

#include <string>

#include "form/utf16.h"
#include "tests/form/row_name.h"

namespace {

const std::u16string kFloatTail = u"' is not a valid floating point value.";

std::u16string Repeated(std::u16string_view piece, std::size_t times) {
    std::u16string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

struct ShownCase {
    const char* name;
    std::u16string message;
    std::u16string shown;
};

void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class ShownMessageTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownMessageTest, ShownForm) {
    EXPECT_EQ(form::ShownMessage(GetParam().message), GetParam().shown);
}

const std::u16string a150 = Repeated(u"a", 150);
const std::u16string b150 = Repeated(u"b", 150);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ShownMessageTest, testing::Values(
    ShownCase{"short, unchanged", u"'3,84" + kFloatTail, u"'3,84" + kFloatTail},
    ShownCase{"odd but printable, unchanged", u"'３.８４ \u200E3.84 ٣.٨٤ 😀 👨‍👩‍👧 e\u0301'" + kFloatTail, u"'３.８４ \u200E3.84 ٣.٨٤ 😀 👨‍👩‍👧 e\u0301'" + kFloatTail},
    ShownCase{"controls and separators as the replacement character", std::u16string(u"'a\tb\0c\r\nd\x1F\x7F\u0085\u0080\u2028\u2029'", 16) + kFloatTail, u"'a\uFFFDb\uFFFDc\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD'" + kFloatTail},
    ShownCase{"embeddings, overrides, isolates as the replacement character", u"'\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee\u2066f\u2067g\u2068h\u2069'" + kFloatTail, u"'\uFFFDa\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf\uFFFDg\uFFFDh\uFFFD'" + kFloatTail},
    ShownCase{"right-to-left mark: a left-to-right mark in front", u"'\u200F3.84" + kFloatTail, u"\u200E'\u200F3.84" + kFloatTail},
    ShownCase{"Arabic letters: a left-to-right mark in front", u"'عدد" + kFloatTail, u"\u200E'عدد" + kFloatTail},
    ShownCase{"Adlam, outside the basic plane: a left-to-right mark in front", u"'𞤀" + kFloatTail, u"\u200E'𞤀" + kFloatTail},
    ShownCase{"Arabic digits only: no mark", u"'٣" + kFloatTail, u"'٣" + kFloatTail},
    ShownCase{"300 code units, unchanged", a150 + b150, a150 + b150},
    ShownCase{"301 code units, one left out", a150 + u"x" + b150, a150 + u"…(1 character left out)…" + b150},
    ShownCase{"controls first, then the cut", Repeated(u"\n", 400), Repeated(u"\uFFFD", 150) + u"…(100 characters left out)…" + Repeated(u"\uFFFD", 150)},
    ShownCase{"a surrogate pair across the cut goes whole", Repeated(u"a", 149) + u"😀" + Repeated(u"b", 200), Repeated(u"a", 149) + u"…(51 characters left out)…" + b150},
    ShownCase{"an emoji sequence across the cut goes whole", Repeated(u"a", 145) + u"👨‍👩‍👧" + Repeated(u"b", 200), Repeated(u"a", 145) + u"…(55 characters left out)…" + b150},
    // The box shows the tab as a character, which takes the accent after
    // it; on screen the two are one.
    ShownCase{"a control and the accent after it go whole", Repeated(u"a", 149) + u"\t\u0301" + Repeated(u"b", 200), Repeated(u"a", 149) + u"…(52 characters left out)…" + b150},
    ShownCase{"CR LF shown as two characters: cut between them", Repeated(u"a", 149) + u"\r\n" + Repeated(u"b", 200), Repeated(u"a", 149) + u"\uFFFD…(51 characters left out)…" + b150},
    ShownCase{"one huge cluster is cut between code points", u"e" + Repeated(u"\u0301", 1000), u"e" + Repeated(u"\u0301", 149) + u"…(701 characters left out)…" + Repeated(u"\u0301", 150)},
    ShownCase{"surrogate pairs throughout, the cut between two", u"'" + Repeated(u"😀", 301), u"'" + Repeated(u"😀", 74) + u"…(152 characters left out)…" + Repeated(u"😀", 75)},
    // Flags are pairs of regional indicators (two code units each): which
    // pairs belong together counts from the start of the run.
    ShownCase{"flags across both cuts go whole", u"'" + Repeated(u"🇯🇵", 201) + u"x", u"'" + Repeated(u"🇯🇵", 37) + u"…(254 characters left out)…" + Repeated(u"🇯🇵", 37) + u"x"},
    ShownCase{"no ASCII at all", Repeated(u"カ", 400), Repeated(u"カ", 150) + u"…(100 characters left out)…" + Repeated(u"カ", 150)},
    ShownCase{"right-to-left text only in the part left out: no mark", Repeated(u"a", 200) + Repeated(u"\u05D0", 100) + Repeated(u"b", 200), Repeated(u"a", 150) + u"…(200 characters left out)…" + Repeated(u"b", 150)},
    ShownCase{"a megabyte quoted", u"'" + std::u16string(1 << 20, u'x') + kFloatTail, u"'" + Repeated(u"x", 149) + u"…(1048315 characters left out)…" + Repeated(u"x", 150 - kFloatTail.size()) + kFloatTail}
), [](const auto& info) { return form_tests::RowName(info.param.name); });
// clang-format on

// The box is given the message in UTF-8 and converts only its ends; the
// result must be what converting it whole gives. The messages are long
// enough for the partial conversion; the cuts and the places it converts
// from land on what each row puts there.
struct Utf8Case {
    const char* name;
    std::u16string message;
    std::u16string suffix;
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class ShownMessageUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(ShownMessageUtf8Test, MatchesWholeConversion) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(form::ShownMessage(form::Utf8FromUtf16(c.message), form::Utf8FromUtf16(c.suffix)),
              form::ShownMessage(c.message + c.suffix));
}

const std::u16string digits = Repeated(u"9", 100000);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ShownMessageUtf8Test, testing::Values(
    Utf8Case{"digits with the period", u"'" + digits + kFloatTail.substr(0, kFloatTail.size() - 1), u"."},
    Utf8Case{"lines", Repeated(u"カイ 3.84\n", 12000), u"."},
    Utf8Case{"CR LF pairs at every cut", Repeated(u"ab\r\n", 30000), u""},
    Utf8Case{"four-byte characters at the head's cut", Repeated(u"😀", 200) + digits + Repeated(u"😀", 200), u"."},
    Utf8Case{"flags right after the tail's ASCII character", u"x" + Repeated(u"🇯🇵", 30000) + u"a" + Repeated(u"🇯🇵", 201), u"."},
    Utf8Case{"flags with ASCII only at the very start", u"'" + Repeated(u"🇯🇵", 30000) + u"x", u"."},
    Utf8Case{"controls only", Repeated(u"\n", 100000), u""},
    Utf8Case{"no ASCII at all", Repeated(u"カ", 100000), u"."},
    Utf8Case{"one huge cluster", u"e" + Repeated(u"\u0301", 100000), u"."},
    Utf8Case{"right-to-left text only in the middle", u"'" + Repeated(u"9", 400) + Repeated(u"\u05D0", 50000) + digits, u"."},
    Utf8Case{"short: converted whole", u"'عدد" + kFloatTail, u""}
), [](const auto& info) { return form_tests::RowName(info.param.name); });
// clang-format on

}  // namespace
