#include "app/halt_handler.h"

#include "app/main_window.h"
#include "runtime/console_output.h"

namespace app {

void DestroyWindowOnHalt() {
    // Halt exits right after the handler: nothing returns into the click
    // that is being handled, so the window may go in the middle of it.
    rt::SetHaltHandler([] { DestroyForm1(); });
}

}  // namespace app
