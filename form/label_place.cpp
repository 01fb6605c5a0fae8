/*
 * Moves a label only on overlap: left 128, width 90, field 208, gap 2 gives 116.
 */
#include "form/label_place.h"

#include <algorithm>

namespace form {

int LabelLeft(int left, int width, int field_left, int gap) {
    if (left + width <= field_left) return left;
    return std::max(0, field_left - gap - width);
}

}  // namespace form
