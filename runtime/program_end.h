// Ending the program from inside a calculation: the integrator's
// iteration-limit failure ends the whole program once its message is out.
#pragma once

namespace rt {

// Ends the program at once with exit code 0: runs the handler installed by
// the program (which closes its windows), flushes the C streams and exits.
[[noreturn]] void Halt();

// The program's clean-up for Halt; nullptr (the start) means none.
void SetHaltHandler(void (*handler)());

}  // namespace rt
