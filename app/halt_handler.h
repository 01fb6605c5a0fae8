// The integrator's iteration-limit failure ends the program from inside a
// calculation (rt::Halt); the window goes away first, as at any other end.
#pragma once

namespace app {

void DestroyWindowOnHalt();

}  // namespace app
