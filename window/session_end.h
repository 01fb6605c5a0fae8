// The end of a session reaches the program as a signal: SIGTERM (the session
// manager, kill), SIGHUP (the terminal or the login went away) or SIGINT
// (Ctrl+C in the terminal that started it). Each one closes the window the
// way its close box does: the event loop ends, the window is destroyed and
// the program exits with code 0, rather than being killed by the signal.
//
// An error box does not hold the end up. The window manager's close request
// is ignored while a box is up, since the user is still answering it; a
// signal says the session ends whether anybody answers or not. The box is
// put away as its OK button would, then the window closes.
//
// A signal that comes while the program is still starting is kept until the
// window runs, which then closes at once. A signal that was ignored when the
// program started (nohup, a background job of a non-interactive shell)
// stays ignored.
#pragma once

class QWidget;

namespace window {

// Installs the handlers; called before anything else in the program, so
// that a signal that comes while it is still starting is kept rather than
// ending it by its default action. The handler only writes a byte to a
// socket.
void HoldSessionEndSignals();

// Closes `window` from the event loop, which reads the socket: at once for a
// signal that came before.
void CloseOnSessionEnd(QWidget& window);

}  // namespace window
