// The integrator's iteration-limit failure ends the program from inside a
// calculation (rt::Halt). As at any other end, the window and then the
// application go first, so that nothing of the toolkit is left to the
// process's exit.
#pragma once

class QApplication;

namespace window {

// `application` must outlive every other use of Qt; the handler deletes it
// (and Form1) and Halt then exits without returning to anyone who holds it.
void TearDownOnHalt(QApplication* application);

}  // namespace window
