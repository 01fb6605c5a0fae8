// The one place where errors of a window command end: a modal message box
// with the error text, the application title as caption, the stop icon and
// one OK button. The program goes on afterwards.
#pragma once

#include <functional>
#include <string>

namespace window {

// Shows `message` (UTF-8) under the "." rule and returns once the user
// pressed OK. The window is disabled while the box is up; the focus then
// goes back to the control that held it before. A long message shows
// shortened (shown_message.h); Ctrl+C in the box copies it whole.
void ShowErrorBox(const std::string& message);

// Whether an error box is up: the window's close request waits for its OK.
bool ErrorBoxIsUp();

// Runs a window command; an rt::Exception escaping it is shown by
// ShowErrorBox and goes no further. A failed allocation (std::bad_alloc)
// is shown as rt::EOutOfMemory, after what the command had allocated is
// given back.
void RunReportingErrors(const std::function<void()>& command);

}  // namespace window
