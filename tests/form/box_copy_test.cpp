// What Ctrl+C in an error box copies.
#include "form/box_copy.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Compares the whole text form::BoxCopyText builds: a rule before, between and after the caption,
// the message and the buttons, each line ended by the line break passed in, while a break already
// inside the message stays as it is.
TEST(BoxCopy, CaptionTextAndButtonsBetweenRules) {
    const std::u16string_view ok[] = {u"OK"};
    EXPECT_EQ(form::BoxCopyText(u"Sample", u"'x' is not valid.\nSecond line", ok, u"\r\n"),
              u"---------------------------\r\n"
              u"Sample\r\n"
              u"---------------------------\r\n"
              u"'x' is not valid.\nSecond line\r\n"
              u"---------------------------\r\n"
              u"OK   \r\n"
              u"---------------------------\r\n");
}

TEST(BoxCopy, EachButtonFollowedByThreeSpaces) {
    const std::u16string_view buttons[] = {u"Yes", u"No"};
    // An empty message still gets a line of its own between two rules.
    EXPECT_EQ(form::BoxCopyText(u"T", u"", buttons, u"\n"),
              u"---------------------------\nT\n---------------------------\n\n"
              u"---------------------------\nYes   No   \n---------------------------\n");
}

}  // namespace
