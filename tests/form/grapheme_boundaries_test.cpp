// Grapheme cluster boundaries: each rule of the extended clusters, read
// off a row's text with "|" at every boundary inside it.
#include "form/grapheme_boundaries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/form/row_name.h"

namespace {

// Writes each expected segmentation into the text itself and checks form's boundary functions
// against it. Unmarked strips the marks to get the text under test, and MarkedBoundaries turns
// them into code unit offsets. Two parameterized tests compare these offsets with
// IsGraphemeBoundary asked at every offset and with walks in both directions. Separate tests cover
// a text judged as it is shown, offsets past the end or inside a surrogate pair, and a very long
// run of flags.
struct BoundaryCase {
    const char* name;
    // The text with "|" at each boundary that is neither its start nor its
    // end.
    std::u16string marked;
};

void PrintTo(const BoundaryCase& c, std::ostream* out) { *out << c.name; }

// Every "|" is taken for a mark, so a row cannot have that character in its text.
std::u16string Unmarked(std::u16string_view marked) {
    std::u16string text;
    for (const char16_t c : marked) {
        if (c != u'|') text += c;
    }
    return text;
}

// Marks do not advance the position, so the offsets count in the unmarked text: "a|bc|d" gives 0,
// 1, 3 and 4.
std::vector<std::size_t> MarkedBoundaries(std::u16string_view marked) {
    std::vector<std::size_t> boundaries{0};
    std::size_t position = 0;
    for (const char16_t c : marked) {
        if (c == u'|') {
            boundaries.push_back(position);
        } else {
            ++position;
        }
    }
    // The start is already in the list; for an empty text the end is the same offset and would be
    // listed twice.
    if (position > 0) boundaries.push_back(position);
    return boundaries;
}

class GraphemeBoundariesTest : public testing::TestWithParam<BoundaryCase> {};

TEST_P(GraphemeBoundariesTest, EveryPositionAskedAlone) {
    const std::u16string text = Unmarked(GetParam().marked);
    const std::vector<std::size_t> expected = MarkedBoundaries(GetParam().marked);
    std::vector<std::size_t> found;
    // The end is asked too, and so are offsets inside surrogate pairs, which must be no boundary
    // because the expected list does not hold them.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (form::IsGraphemeBoundary(text, i)) found.push_back(i);
    }
    EXPECT_EQ(found, expected);
}

TEST_P(GraphemeBoundariesTest, NextAndPreviousWalkTheSameBoundaries) {
    const std::u16string text = Unmarked(GetParam().marked);
    const std::vector<std::size_t> expected = MarkedBoundaries(GetParam().marked);
    std::vector<std::size_t> forward{0};
    // The assignment inside the call is the loop's step, so the walk ends only if each answer lies
    // beyond the offset asked about.
    for (std::size_t i = 0; i < text.size();)
        forward.push_back(i = form::NextGraphemeBoundary(text, i));
    std::vector<std::size_t> backward{text.size()};
    for (std::size_t i = text.size(); i > 0;) {
        // Inserting at the front keeps the offsets ascending although the walk starts at the end,
        // so one expected list serves both directions.
        backward.insert(backward.begin(), i = form::PreviousGraphemeBoundary(text, i));
    }
    if (text.empty()) backward = forward = {0};
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(backward, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, GraphemeBoundariesTest, testing::Values(
    BoundaryCase{"empty", u""},
    BoundaryCase{"letters", u"a|b|c"},
    BoundaryCase{"CR LF is one, LF CR two", u"a|\r\n|\n|\r|b"},
    BoundaryCase{"a control takes no accent", u"\t|\u0301|a\u0301\u0302"},
    BoundaryCase{"Hangul jamo make syllables", u"\u1100\u1161\u11A8|\uAC00\u11A8|\uAC01\u11A8|\u1100\uAC00\u11A8|\u1161"},
    BoundaryCase{"spacing mark and prepended mark", u"\u0915\u093F|\u0600\u0661|x"},
    BoundaryCase{"surrogate pairs whole", u"😀|😀|\U0001D400\u0301"},
    BoundaryCase{"unpaired surrogates are characters", u"\xD83D|a|\xDE00|b"},
    BoundaryCase{"emoji joined by ZWJ", u"👨‍👩‍👧|x"},
    BoundaryCase{"emoji with modifier and accents before the joiner", u"👍🏽‍👩\u0301|a"},
    BoundaryCase{"a joiner after a letter joins no emoji", u"a‍|😀"},
    BoundaryCase{"a joiner after an accent after a letter joins no emoji", u"a\u0301‍|😀"},
    BoundaryCase{"flags pair from the start of the run", u"🇯🇵|🇫🇷|🇩"},
    BoundaryCase{"a letter starts a new run of flags", u"🇯|a|🇯🇵|🇫"},
    BoundaryCase{"flags right after a pictograph pair from the first", u"©|🇦🇦|🇦"},
    BoundaryCase{"flags after a pictograph's accent pair from the first", u"©\u0301|🇦🇦|🇦"}
), [](const auto& info) { return form_tests::RowName(info.param.name); });
// clang-format on

// The error box asks about the text as it shows it: a tab shown as U+FFFD
// takes the accent after it.
TEST(GraphemeBoundariesShown, AsTheShownTextHasThem) {
    const form::ShownAs shown = [](char32_t c) -> char32_t { return c == u'\t' ? 0xFFFD : c; };
    EXPECT_TRUE(form::IsGraphemeBoundary(u"\t\u0301", 1));
    EXPECT_FALSE(form::IsGraphemeBoundary(u"\t\u0301", 1, shown));
}

TEST(GraphemeBoundariesAround, PositionsOutsideAndInsidePairs) {
    // The emoji takes units 2 and 3: offset 3 is inside its pair, 4 is the end, and 99 must be
    // answered as if it were the end.
    const std::u16string text = u"ab😀";
    EXPECT_EQ(form::GraphemeBoundaryAtOrBefore(text, 3), 2u);
    EXPECT_EQ(form::GraphemeBoundaryAtOrAfter(text, 3), 4u);
    EXPECT_EQ(form::GraphemeBoundaryAtOrBefore(text, 99), 4u);
    EXPECT_EQ(form::PreviousGraphemeBoundary(text, 3), 2u);
    EXPECT_EQ(form::NextGraphemeBoundary(text, 3), 4u);
    EXPECT_EQ(form::NextGraphemeBoundary(text, 99), 4u);
    EXPECT_EQ(form::PreviousGraphemeBoundary(text, 0), 0u);
}

// Which regional indicators pair up counts from the start of their run,
// however long it is.
TEST(GraphemeBoundariesAround, LongRunOfRegionalIndicators) {
    std::u16string text;
    for (int i = 0; i < 100001; ++i) text += u"🇯";
    text += u"ab";
    // Each indicator takes two units, so this is where the last one starts, with "ab" after it.
    // The 100000 before it pair up completely, which leaves it alone with a boundary in front; two
    // units back is the middle of the last whole flag, and four units back is that flag's start.
    const std::size_t last = text.size() - 4;
    EXPECT_TRUE(form::IsGraphemeBoundary(text, last));
    EXPECT_FALSE(form::IsGraphemeBoundary(text, last - 2));
    EXPECT_EQ(form::PreviousGraphemeBoundary(text, last), last - 4);
}

}  // namespace
