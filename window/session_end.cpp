#include "window/session_end.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace window {
namespace {

constexpr int kSessionEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read by the event loop.
int g_wake[2] = {-1, -1};

extern "C" void OnSessionEndSignal(int /*signal_number*/) {
    const int saved_errno = errno;
    const char byte = 1;
    // A full socket means a close is pending already.
    [[maybe_unused]] const ssize_t written = write(g_wake[0], &byte, 1);
    errno = saved_errno;
}

void EndSession(QWidget* window) {
    // A box's own event loop runs inside the command that raised the error;
    // putting the box away lets that command finish before the window goes.
    for (QWidget* top_level : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QDialog*>(top_level);
        if (box != nullptr && box->isVisible() && box->isModal()) box->reject();
    }
    if (window != nullptr) window->close();
}

}  // namespace

void HoldSessionEndSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_wake) != 0) return;
    for (const int signal_number : kSessionEndSignals) {
        struct sigaction previous {};
        if (sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = &OnSessionEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal_number, &action, nullptr);
    }
}

void CloseOnSessionEnd(QWidget& window) {
    if (g_wake[1] < 0) return;
    // A byte written before the event loop runs is read once it does.
    auto* notifier =
        new QSocketNotifier(g_wake[1], QSocketNotifier::Read, QApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [target = QPointer<QWidget>(&window)] {
                         char bytes[64];
                         while (read(g_wake[1], bytes, sizeof bytes) > 0) {
                         }
                         EndSession(target);
                     });
}

}  // namespace window
