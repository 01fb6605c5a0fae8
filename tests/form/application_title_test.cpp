// The application title, the error box's caption, from the executable's
// file name.
#include "form/application_title.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/form/row_name.h"

namespace {

// Runs form::ApplicationTitle over a table of file names and compares each title whole: the name
// ends at its first dot, its first character keeps its case and the rest is lowered. Each row
// carries its expected title, and its name becomes the test's name through form_tests::RowName.
// The length limit is tested apart, on generated names.
struct TitleCase {
    const char* name;
    std::u16string file_name;
    std::u16string title;
};

// GoogleTest finds this by the argument's type, so a failure message shows the row's name, not its
// bytes.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, TitleFromFileName) {
    EXPECT_EQ(form::ApplicationTitle(GetParam().file_name), GetParam().title);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ApplicationTitleTest, testing::Values(
    TitleCase{"installed", u"chisq-calc", u"chisq-calc"},
    TitleCase{"upper case with extension", u"SAMPLE.EXE", u"Sample"},
    TitleCase{"first dot ends it", u"my.tool.exe", u"my"},
    TitleCase{"first character kept", u"xYZ", u"xyz"},
    TitleCase{"mixed case", u"Chisq-Calc", u"Chisq-calc"},
    TitleCase{"non-ASCII lowered", u"ÄÖÜ.bin", u"Äöü"},
    TitleCase{"Greek and Cyrillic lowered", u"ΣΑΣ-ЖЯ", u"Σασ-жя"},
    TitleCase{"dotted capital I lowers to two code points", u"AİB", u"Ai\u0307b"},
    TitleCase{"outside the basic plane lowered", u"x𐐀𐐁", u"x𐐨𐐩"},
    TitleCase{"first character outside the basic plane kept whole", u"𐐀𐐀", u"𐐀𐐨"},
    TitleCase{"katakana", u"カイジ.x", u"カイジ"},
    TitleCase{"hidden file", u".calc", u""},
    TitleCase{"empty", u"", u""},
    TitleCase{"backslash is a name character here", u"A\\B", u"A\\b"}
), [](const auto& info) { return form_tests::RowName(info.param.name); });
// clang-format on

TEST(ApplicationTitleLength, AtMost255CodeUnits) {
    // Of 300 letters the first stays upper case and 254 lowered ones follow, 255 code units in
    // all: the limit cuts the end only.
    EXPECT_EQ(form::ApplicationTitle(std::u16string(300, u'A')), u'A' + std::u16string(254, u'a'));
    // A character outside the basic plane is never cut in half.
    EXPECT_EQ(form::ApplicationTitle(std::u16string(254, u'a') + u"𝔸𝔸").size(), 254u);
    // Lowering can lengthen the name past the limit.
    EXPECT_EQ(form::ApplicationTitle(u"A" + std::u16string(200, u'\u0130')).size(), 255u);
}

}  // namespace
