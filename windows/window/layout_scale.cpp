/*
 * Turns a dpi into a character height and scales layout numbers by that height over 12. The Bounds
 * overload sends its four fields one by one through the int version.
 */
#include "windows/window/layout_scale.h"

#include <cstdlib>

namespace window {

int CharacterHeightAt(int dpi) {
    // A display that reports no resolution keeps the designed layout.
    if (dpi <= 0) return kDesignedCharacterHeight;
    return MulDiv(kDesignedCharacterHeight, dpi, 96);
}

int ScaleToTextHeight(int value, int character_height) {
    const long long product = static_cast<long long>(value) * character_height;
    const long long half = kDesignedCharacterHeight / 2;
    // Rounding works on the magnitude, so negative values mirror positive ones: -5 at height 18
    // gives -90, (90 + 6) / 12 = 8, hence -8.
    const long long rounded = (std::llabs(product) + half) / kDesignedCharacterHeight;
    return static_cast<int>(product < 0 ? -rounded : rounded);
}

Bounds ScaleToTextHeight(const Bounds& designed, int character_height) {
    return Bounds{ScaleToTextHeight(designed.left, character_height),
                  ScaleToTextHeight(designed.top, character_height),
                  ScaleToTextHeight(designed.width, character_height),
                  ScaleToTextHeight(designed.height, character_height)};
}

}  // namespace window
