/*
 * Fits a rectangle into an area, cutting its size before clamping its position.
 */
#include "form/window_placement.h"

#include <algorithm>

namespace form {

Rect FitToArea(const Rect& wanted, const Rect& available) {
    if (available.width <= 0 || available.height <= 0) return wanted;
    const int width = std::min(wanted.width, available.width);
    const int height = std::min(wanted.height, available.height);
    // The cut width keeps the upper bound from falling below the lower, as std::clamp requires.
    const int left =
        std::clamp(wanted.left, available.left, available.left + available.width - width);
    const int top =
        std::clamp(wanted.top, available.top, available.top + available.height - height);
    return {left, top, width, height};
}

}  // namespace form
