// The designed form on a real screen: scaled by the screen's dpi and by the
// font's text height against the designed one, placed inside the screen's
// free area, labels kept off their fields.
#include "form/layout_scale.h"

#include <gtest/gtest.h>

#include "form/label_place.h"
#include "form/window_placement.h"
#include "tests/form/row_name.h"

namespace form {
// For GoogleTest's messages.
inline bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
// Both helpers sit in Rect's own namespace, since EXPECT_EQ and GoogleTest's printer look them up
// by the argument's type.
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}
}  // namespace form

namespace {

struct ScreenCase {
    const char* name;
    int value;
    int dpi;
    int text_height;
    int scaled;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class ScaleToScreenTest : public testing::TestWithParam<ScreenCase> {};

// The rows fit value * dpi / 96 * text_height / TextHeightAt(dpi), rounded once at the end with
// halves away from zero. For 121 at 144 dpi and a text height of 20 that is 121 * 1.5 * 20 / 18 =
// 201.67, so 202.
TEST_P(ScaleToScreenTest, OneRoundingOfDpiTimesTextHeight) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(form::ScaleToScreen(c.value, c.dpi, c.text_height), c.scaled);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ScaleToScreenTest, testing::Values(
    ScreenCase{"96 dpi, designed font: unchanged", 696, 96, 12, 696},
    ScreenCase{"120 dpi: five quarters", 696, 120, 15, 870},
    ScreenCase{"120 dpi, half rounded up", 75, 120, 15, 94},           // 93.75
    ScreenCase{"144 dpi: one and a half", 75, 144, 18, 113},          // 112.5
    ScreenCase{"192 dpi: double", 480, 192, 24, 960},
    ScreenCase{"text height taller than designed", 120, 96, 13, 130},
    ScreenCase{"both: 144 dpi, a 20 px font", 121, 144, 20, 202},     // 201.67
    ScreenCase{"odd dpi: designed height 14 at 110", 449, 110, 14, 514},  // 514.48
    ScreenCase{"odd dpi: one rounding, not two", 25, 110, 15, 31},    // 30.69
    ScreenCase{"negative half away from zero", -2, 120, 15, -3},      // -2.5
    ScreenCase{"no dpi reported: 96", 75, 0, 12, 75},
    ScreenCase{"no text height measured: dpi alone", 480, 144, 0, 720}
), [](const auto& info) { return form_tests::RowName(info.param.name); });
// clang-format on

TEST(TextHeightAt, DesignedHeightAtEachScale) {
    // The heights are 12 * dpi / 96 with halves rounded up: 110 dpi gives 13.75, so 14, and 100
    // dpi gives 12.5, so 13. A dpi of 0 counts as 96.
    const std::pair<int, int> heights[] = {{96, 12},  {120, 15}, {144, 18}, {168, 21},
                                           {192, 24}, {110, 14}, {100, 13}, {0, 12}};
    for (const auto& [dpi, height] : heights) EXPECT_EQ(form::TextHeightAt(dpi), height) << dpi;
}

TEST(ScaleToScreen, EveryDesignedControlKeepsItsPlaceAtTheDesignedScale) {
    for (const form::ControlDesign& control : form::kControls) {
        EXPECT_EQ(form::ScaleToScreen(control.designed, 96, 12), control.designed);
    }
    EXPECT_EQ(form::ScaleToScreen(form::kFormDesigned, 96, 12), form::kFormDesigned);
    // The left and top are scaled along with the size, so at double scale the form also starts
    // twice as far from the origin.
    EXPECT_EQ(form::ScaleToScreen(form::kFormDesigned, 192, 24), (form::Rect{384, 228, 1392, 960}));
}

TEST(ScaleToTextHeight, AgainstTwelve) {
    // Only the text height over 12 counts here, with no dpi: 75 * 18 / 12 = 112.5 gives 113, and
    // 121 * 10 / 12 = 100.83 gives 101. A height of 0 leaves the value as it is.
    EXPECT_EQ(form::ScaleToTextHeight(75, 18), 113);
    EXPECT_EQ(form::ScaleToTextHeight(121, 10), 101);
    EXPECT_EQ(form::ScaleToTextHeight(449, 0), 449);
    EXPECT_EQ(form::ScaleToTextHeight(form::kEdit1.designed, 18), (form::Rect{312, 84, 182, 30}));
}

struct PlacementCase {
    const char* name;
    form::Rect wanted;
    form::Rect available;
    form::Rect placed;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class FitToAreaTest : public testing::TestWithParam<PlacementCase> {};

// A side longer than the area is cut to it, and a rectangle reaching out is moved just far enough
// to fit: 240 + 870 passes 1024, so the left becomes 1024 - 870 = 154. An empty area changes
// nothing.
TEST_P(FitToAreaTest, InsideTheFreeArea) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(form::FitToArea(c.wanted, c.available), c.placed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, FitToAreaTest, testing::Values(
    PlacementCase{"fits: stays", {192, 114, 696, 480}, {0, 0, 1024, 740}, {192, 114, 696, 480}},
    PlacementCase{"right edge out: moved left", {240, 143, 870, 600}, {0, 0, 1024, 740},
                  {154, 140, 870, 600}},
    PlacementCase{"larger: cut to the area", {288, 171, 1044, 720}, {0, 0, 1024, 700},
                  {0, 0, 1024, 700}},
    PlacementCase{"area not at the origin", {192, 114, 696, 480}, {1920, 0, 800, 600},
                  {1920, 114, 696, 480}},
    PlacementCase{"no area known", {192, 114, 696, 480}, {0, 0, 0, 0}, {192, 114, 696, 480}}
), [](const auto& info) { return form_tests::RowName(info.param.name); });
// clang-format on

TEST(LabelLeft, StaysUnlessItWouldReachItsField) {
    // Designed: Label1 at 128, its field at 208.
    EXPECT_EQ(form::LabelLeft(128, 75, 208, 2), 128);
    EXPECT_EQ(form::LabelLeft(128, 80, 208, 2), 128);  // ends at the field's edge
    // The label would end at 218, past its field at 208, so it moves to 208 - 2 - 90 = 116. The
    // gap of 2 counts only once the label has to move.
    EXPECT_EQ(form::LabelLeft(128, 90, 208, 2), 116);
    // 208 - 2 - 300 is negative, and the left stops at 0.
    EXPECT_EQ(form::LabelLeft(20, 300, 208, 2), 0);  // wider than the room
}

}  // namespace
