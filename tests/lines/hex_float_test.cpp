// The stored probability as --exact writes it: C's "%a" form, written by our
// own code so that every C library gives the same text.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

#include "lines/hex_float.h"

namespace {

TEST(HexFloat, WritesTheBitsAsPercentA) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.95000000000000007, "0x1.e666666666667p-1"},
        {1.0, "0x1p+0"},
        {0.5, "0x1p-1"},
        {-2.5, "-0x1.4p+1"},
        {0.0, "0x0p+0"},
        {-0.0, "-0x0p+0"},
        {DBL_MAX, "0x1.fffffffffffffp+1023"},
        {DBL_MIN, "0x1p-1022"},
        {DBL_TRUE_MIN, "0x0.0000000000001p-1022"},
        {0x1.8p-1030, "0x0.018p-1022"},
        {-5.1847e21, "-0x1.19102a9c4837cp+72"},
    };
    for (const auto& c : cases) EXPECT_EQ(lines::HexFloat(c.value), c.text) << c.text;
}

// glibc's printf is the form's definition; on any other C library the table
// above stands alone.
TEST(HexFloat, AgreesWithTheCLibraryOnSpreadValues) {
#ifdef __GLIBC__
    char expected[64];
    double value = 1e-310;
    for (int i = 0; i < 20000; ++i) {
        value = std::nextafter(value * 1.0371, 1e300);
        for (double v : {value, -value, 1 / value}) {
            if (!std::isfinite(v)) continue;
            std::snprintf(expected, sizeof expected, "%a", v);
            ASSERT_EQ(lines::HexFloat(v), expected);
        }
    }
#else
    GTEST_SKIP() << "no glibc printf to compare with";
#endif
}

}  // namespace
