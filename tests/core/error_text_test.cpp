// The text the error display shows for an error message: the message with a
// "." appended unless its last character is at or below "." in code.
#include <gtest/gtest.h>
#include <utility>

#include "command/error_text.h"

namespace {

TEST(ErrorDisplayText, AppendsADotUnlessTheLastCharacterIsAtOrBelowIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"I/O error 105", "I/O error 105."},
        {"Done.", "Done."},
        {"Oops!", "Oops!"},
        {"(see above)", "(see above)"},
        {"trailing space ", "trailing space "},
        {"comma,", "comma,"},
        {"dash-", "dash-"},
        {"slash/", "slash/."},
        {"", ""},
        {"カイジジョウ", "カイジジョウ."},
        {"値。", "値。."}};
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(command::ErrorDisplayText(message), shown) << message;
    }
}

}  // namespace
