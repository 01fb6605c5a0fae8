/*
 * Turns designed pixels into screen pixels in whole numbers: each scaling multiplies in 64 bits
 * first and divides once, through DivideRounded. The Rect overloads pass their four members one by
 * one to the int overloads, so each is rounded on its own.
 */
#include "form/layout_scale.h"

#include <cstdlib>

namespace form {
namespace {

// numerator / denominator for a positive denominator, halves rounded away
// from zero. The products of pixels, dpi and text heights stay far inside
// 64 bits.
long long DivideRounded(long long numerator, long long denominator) {
    // Division truncates, so half the denominator is added to the magnitude and the sign restored
    // afterwards: -5 / 2 gives (5 + 1) / 2 = 3, then -3.
    const long long rounded = (std::llabs(numerator) + denominator / 2) / denominator;
    return numerator < 0 ? -rounded : rounded;
}

int ScreenDpi(int dpi) { return dpi > 0 ? dpi : kDesignedDpi; }

}  // namespace

int TextHeightAt(int dpi) {
    return static_cast<int>(
        DivideRounded(static_cast<long long>(kDesignedTextHeight) * ScreenDpi(dpi), kDesignedDpi));
}

int ScaleToTextHeight(int value, int text_height) {
    if (text_height <= 0) return value;
    return static_cast<int>(
        DivideRounded(static_cast<long long>(value) * text_height, kDesignedTextHeight));
}

Rect ScaleToTextHeight(const Rect& designed, int text_height) {
    return {ScaleToTextHeight(designed.left, text_height),
            ScaleToTextHeight(designed.top, text_height),
            ScaleToTextHeight(designed.width, text_height),
            ScaleToTextHeight(designed.height, text_height)};
}

int ScaleToScreen(int value, int dpi, int text_height) {
    const int screen_dpi = ScreenDpi(dpi);
    const int designed_height = TextHeightAt(screen_dpi);
    const int height = text_height > 0 ? text_height : designed_height;
    // One fraction for both scalings: 75 at 144 dpi with text height 20 (designed 18) is 216000 /
    // 1728 = 125. Rounding after the dpi step would give 113, then 126.
    return static_cast<int>(DivideRounded(static_cast<long long>(value) * screen_dpi * height,
                                          static_cast<long long>(kDesignedDpi) * designed_height));
}

Rect ScaleToScreen(const Rect& designed, int dpi, int text_height) {
    return {ScaleToScreen(designed.left, dpi, text_height),
            ScaleToScreen(designed.top, dpi, text_height),
            ScaleToScreen(designed.width, dpi, text_height),
            ScaleToScreen(designed.height, dpi, text_height)};
}

}  // namespace form
