#include "window/layout_scale.h"

#include "form/layout_scale.h"
#include "window/form_text.h"

namespace window {

int ScaleToTextHeight(int value, int text_height) {
    // No font could be loaded (no fonts installed): nothing to measure, and
    // the designed layout is the one that fits best.
    return form::ScaleToTextHeight(value, text_height);
}

QRect ScaleToTextHeight(const QRect& designed, int text_height) {
    return ToQRect(form::ScaleToTextHeight(ToFormRect(designed), text_height));
}

}  // namespace window
