// How an error of a window command reaches the window's one error display;
// each window passes its own message box.
#pragma once

#include <functional>
#include <string>

namespace command {

// Runs `action`; an rt::Exception escaping it is handed to `show` with its
// message and goes no further. A failed allocation (std::bad_alloc) is shown
// as rt::EOutOfMemory, once the action's stack has given back what it held.
// The integrator's iteration limit ends the program (EndAtIterationLimit),
// or shows the EInOutError that writing its message raised.
// The floating-point settings are given again before `show`, since a fault
// may leave the unit in any state.
void RunReportingErrors(const std::function<void()>& action,
                        const std::function<void(const std::string&)>& show);

}  // namespace command
