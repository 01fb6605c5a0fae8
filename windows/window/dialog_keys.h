// The keys that move between the window's controls and press its buttons,
// taken from the message loop before the controls see them:
// - Tab and Shift+Tab move the focus along the tab order, the log
//   included, and a field entered so has its whole text selected;
// - Enter presses a button only while that button has the focus, and in a
//   field it does nothing (the log takes it as a line break);
// - Esc does nothing.
// Space on a focused button is the button's own.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace window {

// The window's controls in tab order and which of them are single-line
// fields; set once the controls exist.
void SetTabOrder(std::initializer_list<HWND> controls, std::initializer_list<HWND> fields);

// Handles `message` when it is one of the keys above for a control of the
// window; returns whether it did (the message is then not dispatched).
bool HandleDialogKey(const MSG& message);

}  // namespace window
