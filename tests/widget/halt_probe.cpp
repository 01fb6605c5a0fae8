// Ends the program the way the integrator's iteration-limit failure does:
// rt::Halt from inside a window command, with the window open. Passes when
// the window was destroyed first and the process exits 0 without crashing
// on its way out; the final return is never reached.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "runtime/program_end.h"
#include "window/error_display.h"
#include "window/halt_handler.h"
#include "window/main_window.h"

namespace {

bool g_window_destroyed = false;

void CheckWindowWentFirst() {
    if (!g_window_destroyed) {
        std::fputs("halt_probe: the window was still there at exit\n", stderr);
        std::_Exit(3);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    auto* application = new QApplication(argc, argv);
    window::CreateForm1();
    window::TearDownOnHalt(application);
    QObject::connect(Form1, &QObject::destroyed, [] { g_window_destroyed = true; });
    Form1->show();
    QTimer::singleShot(0, [] { window::RunReportingErrors([] { rt::Halt(); }); });
    std::atexit(CheckWindowWentFirst);
    QApplication::exec();
    std::fputs("halt_probe: the program went on after Halt\n", stderr);
    return 4;
}
