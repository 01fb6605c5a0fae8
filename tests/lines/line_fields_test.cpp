// Where an input line is split into CHI and DF.
#include <gtest/gtest.h>

#include <string_view>

#include "lines/line_fields.h"

namespace {

TEST(SplitFields, TabFirstThenTheLastInnerRunOfSpaces) {
    const struct {
        std::string_view line, chi, df;
    } cases[] = {
        // A TAB decides wherever spaces stand.
        {"3.8415\t1", "3.8415", "1"},
        {"  3.8415 \t 1 ", "  3.8415 ", " 1 "},
        {"3.8415 1\t2", "3.8415 1", "2"},
        {"1\t2\t3", "1", "2\t3"},
        {"\t", "", ""},
        // Without one, the last run of spaces between other bytes.
        {"3.8415 1", "3.8415", "1"},
        {"  3.8415   1", "  3.8415", "1"},
        {"3.8415 1  ", "3.8415", "1  "},
        {"1 2 3", "1 2", "3"},
        {"- 3.84 1", "- 3.84", "1"},
        {"3.8415\v1", "3.8415\v1", ""},  // only U+0020 separates
        // No such run: the whole line is CHI.
        {"3.8415", "3.8415", ""},
        {"  3.8415", "  3.8415", ""},
        {"3.8415  ", "3.8415  ", ""},
        {"   ", "   ", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const lines::LineFields fields = lines::SplitFields(c.line);
        EXPECT_EQ(fields.chi, c.chi) << '"' << c.line << '"';
        EXPECT_EQ(fields.df, c.df) << '"' << c.line << '"';
    }
}

}  // namespace
