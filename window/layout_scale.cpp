#include "window/layout_scale.h"

#include <cstdlib>

#include "window/window_font.h"

namespace window {

int ScaleToTextHeight(int value, int text_height) {
    // No font could be loaded (no fonts installed): nothing to measure, and
    // the designed layout is the one that fits best.
    if (text_height <= 0) return value;
    const long long product = static_cast<long long>(value) * text_height;
    const long long half = kDesignedCharacterHeight / 2;
    const long long rounded = (std::llabs(product) + half) / kDesignedCharacterHeight;
    return static_cast<int>(product < 0 ? -rounded : rounded);
}

QRect ScaleToTextHeight(const QRect& designed, int text_height) {
    return QRect(ScaleToTextHeight(designed.x(), text_height),
                 ScaleToTextHeight(designed.y(), text_height),
                 ScaleToTextHeight(designed.width(), text_height),
                 ScaleToTextHeight(designed.height(), text_height));
}

}  // namespace window
