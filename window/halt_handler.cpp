#include "window/halt_handler.h"

#include <QApplication>

#include "runtime/program_end.h"
#include "window/main_window.h"

namespace window {
namespace {

QApplication* g_application = nullptr;

void TearDown() {
    // Halt exits right after this: nothing returns into the click, the event
    // loop or main, so all of them may go from under their callers.
    DestroyForm1();
    delete g_application;
    g_application = nullptr;
}

}  // namespace

void TearDownOnHalt(QApplication* application) {
    g_application = application;
    rt::SetHaltHandler(&TearDown);
}

}  // namespace window
