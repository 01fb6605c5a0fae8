#include "windows/window/error_display.h"

#include <windows.h>

#include <new>

#include "command/error_text.h"
#include "runtime/exceptions.h"
#include "runtime/fpu_control.h"
#include "windows/window/application_title.h"
#include "windows/window/main_window.h"
#include "windows/window/wide_text.h"

namespace window {
namespace {

bool g_box_is_up = false;

}  // namespace

void ShowErrorBox(const std::string& message) {
    const std::wstring text = WideFromUtf8(command::ErrorDisplayText(message));
    // The window owns the box, so that the box disables it while it is up
    // and activates it again afterwards; the window gives the focus back
    // to the control that held it (main_window.cpp, WM_ACTIVATE).
    HWND owner = Form1 != nullptr ? Form1->Handle : nullptr;
    g_box_is_up = true;
    MessageBoxW(owner, text.c_str(), ApplicationTitle().c_str(), MB_OK | MB_ICONSTOP);
    g_box_is_up = false;
    // Creating the box's window may have loaded code that changes the
    // floating-point settings.
    rt::SetFloatingPointDefaults();
}

bool ErrorBoxIsUp() { return g_box_is_up; }

void RunReportingErrors(const std::function<void()>& command) {
    try {
        try {
            command();
        } catch (const std::bad_alloc&) {
            throw rt::EOutOfMemory();
        }
    } catch (const rt::Exception& error) {
        // A fault may leave the floating-point unit in any state; the box
        // and everything after it run with the program's settings.
        rt::SetFloatingPointDefaults();
        ShowErrorBox(error.Message());
    }
}

}  // namespace window
