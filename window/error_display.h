// The one place where errors of a window command end: a modal message box
// with the error text, the application title as caption, the stop icon and
// one OK button. The program goes on afterwards.
#pragma once

#include <functional>
#include <string>

namespace window {

// Shows `message` under the "." rule and returns once the user pressed OK;
// the focus then goes back to the control that held it before. On screen a
// long message is shortened and invisible controls show as U+FFFD
// (shown_message.h); Ctrl+C in the box copies the message whole.
void ShowErrorBox(const std::string& message);

// Runs a window command; an rt::Exception escaping it is shown by
// ShowErrorBox and goes no further. A failed allocation (std::bad_alloc)
// is shown as rt::EOutOfMemory; what the command had allocated is given
// back on the way out, before the box needs memory of its own.
void RunReportingErrors(const std::function<void()>& command);

}  // namespace window
