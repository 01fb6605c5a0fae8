// The calculator's program entry on Windows: the window and its message
// loop. Every end of the program has exit code 0.
#include <windows.h>

#include "runtime/program_end.h"
#include "runtime/standard_streams.h"
#include "runtime/start_up.h"
#include "windows/window/dialog_keys.h"
#include "windows/window/main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*command_line*/,
                    int show_command) {
    // A window program started without a console has no standard handles:
    // the NUL device stands in, read-only for standard output, so that the
    // iteration-limit message still finds no usable standard output.
    rt::OpenClosedStandardStreams();
    rt::StartUp();
    window::CreateForm1(instance);
    // The iteration-limit failure ends the program from inside a
    // calculation; the window goes first, as at any other end.
    rt::SetHaltHandler(&window::DestroyForm1);
    // As the process was started: normal, maximised (3) or minimised (7).
    ShowWindow(Form1->Handle, show_command);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window::HandleDialogKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    window::DestroyForm1();
    return 0;
}
