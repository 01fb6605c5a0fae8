#include "app/missing_display.h"

#include <cstdlib>
#include <string_view>

namespace app {
namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

bool NoDisplayToOpen() {
    // "xcb:option=value" passes options to the X11 platform.
    const std::string_view platform = Environment("QT_QPA_PLATFORM");
    const bool x11 = platform.empty() || platform == "xcb" || platform.starts_with("xcb:");
    return x11 && Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty();
}

}  // namespace app
