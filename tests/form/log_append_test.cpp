// Appending a line to the log: the line break placed by what the text ends
// with.
#include "form/log_append.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/form/row_name.h"

namespace {

// Checks which characters form::AppendedText gives for the line "L": those to add, not the whole
// log. After an empty log or a final line break the break follows the line; otherwise it comes
// first, so that the line does not run on from the text before it.
struct AppendCase {
    const char* name;
    std::u16string log_text;
    std::u16string line_break;
    std::u16string added;
};

void PrintTo(const AppendCase& c, std::ostream* out) { *out << c.name; }

class LogAppendTest : public testing::TestWithParam<AppendCase> {};

TEST_P(LogAppendTest, LineBreakWhereTheTextNeedsIt) {
    const AppendCase& c = GetParam();
    // A line added after an unfinished one leaves the log without a final break, so the next
    // append again puts the break first.
    EXPECT_EQ(form::AppendedText(c.log_text, u"L", c.line_break), c.added);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, LogAppendTest, testing::Values(
    AppendCase{"empty", u"", u"\n", u"L\n"},
    AppendCase{"ends with a line break", u"a\n", u"\n", u"L\n"},
    AppendCase{"ends without a line break", u"a", u"\n", u"\nL"},
    AppendCase{"two breaks at the end", u"a\n\n", u"\n", u"L\n"},
    AppendCase{"only a line break", u"\n", u"\n", u"L\n"},
    AppendCase{"CR LF: ends with one", u"ab\r\ncd\r\n", u"\r\n", u"L\r\n"},
    AppendCase{"CR LF: ends without", u"ab\r\ncd", u"\r\n", u"\r\nL"},
    AppendCase{"CR LF: a lone LF is no line break", u"ab\n", u"\r\n", u"\r\nL"}
), [](const auto& info) { return form_tests::RowName(info.param.name); });
// clang-format on

}  // namespace
