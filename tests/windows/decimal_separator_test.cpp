// The decimal separator on Windows: GetLocaleInfoA with LOCALE_SDECIMAL for
// the thread's locale into two bytes; the re-read for WM_WININICHANGE goes
// back to the user's default locale and sees a changed setting.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/decimal_separator.h"
#include "windows/runtime/locale_settings.h"

namespace {

constexpr LCID kGerman = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
constexpr LCID kUnitedStates = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

// Changes the user's own separator setting for one test and puts it back.
// It lives in this test's private Wine prefix (see CMakeLists.txt).
class UserSeparatorSetting : public testing::Test {
protected:
    void SetUp() override {
        char buffer[16] = {};
        ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, sizeof buffer), 0);
        saved_ = buffer;
    }
    void TearDown() override {
        SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.c_str());
        SetThreadLocale(LOCALE_USER_DEFAULT);
        rt::ReadDecimalSeparatorFromLocale();
    }
    static void SetUserSeparator(const char* separator) {
        ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
    }

private:
    std::string saved_;
};

TEST(DecimalSeparator, ComesFromTheThreadsLocale) {
    const struct {
        LCID locale;
        char separator;
    } cases[] = {{kGerman, ','}, {kUnitedStates, '.'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_TRUE(SetThreadLocale(c.locale));
        rt::ReadDecimalSeparatorFromLocale();
        EXPECT_EQ(rt::DecimalSeparator(), c.separator);
    }
    SetThreadLocale(LOCALE_USER_DEFAULT);
}

TEST_F(UserSeparatorSetting, ReReadFollowsTheUsersChangedSetting) {
    SetUserSeparator(",");
    rt::ReReadLocaleSettings();
    EXPECT_EQ(rt::DecimalSeparator(), ',');
    SetUserSeparator(".");
    rt::ReReadLocaleSettings();
    EXPECT_EQ(rt::DecimalSeparator(), '.');
}

TEST_F(UserSeparatorSetting, ReReadReturnsToTheUsersLocaleFromAnother) {
    // The user's setting is "'" while the thread runs under German, with
    // ",": the re-read must take the user's default, not the thread's.
    SetUserSeparator("'");
    ASSERT_TRUE(SetThreadLocale(kGerman));
    rt::ReadDecimalSeparatorFromLocale();
    ASSERT_EQ(rt::DecimalSeparator(), ',');
    rt::ReReadLocaleSettings();
    EXPECT_EQ(rt::DecimalSeparator(), '\'');
    EXPECT_EQ(GetThreadLocale(), GetUserDefaultLCID());
}

TEST_F(UserSeparatorSetting, LongerThanOneCharacterGivesPoint) {
    const struct {
        const char* setting;
        char separator;
    } cases[] = {{",", ','}, {"<>", '.'}, {"'", '\''}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        SetUserSeparator(c.setting);
        rt::ReReadLocaleSettings();
        EXPECT_EQ(rt::DecimalSeparator(), c.separator);
    }
}

}  // namespace
