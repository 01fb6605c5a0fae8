#include "app/missing_display.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace app {
namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// Whether an X connection to `display` can be opened; the probe closes it
// again at once.
bool CanOpen(std::string_view display) {
    const std::string name(display);
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

}  // namespace

std::string NoDisplayMessage() {
    // "xcb:option=value" passes options to the X11 platform.
    const std::string_view platform = Environment("QT_QPA_PLATFORM");
    const bool x11 = platform.empty() || platform == "xcb" || platform.starts_with("xcb:");
    if (!x11 || !Environment("WAYLAND_DISPLAY").empty()) return {};
    const std::string_view display = Environment("DISPLAY");
    if (display.empty()) return "chisq-calc: cannot open display: DISPLAY is not set\n";
    if (!CanOpen(display)) return "chisq-calc: cannot open display " + std::string(display) + "\n";
    return {};
}

}  // namespace app
