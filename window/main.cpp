// The calculator's program entry: the application, its one window and the
// event loop. Every end of the program through the window has exit code 0;
// a start without a display ends with status 1.
#include <QApplication>
#include <cstdio>
#include <string>

#include "runtime/standard_streams.h"
#include "runtime/start_up.h"
#include "window/application_icon.h"
#include "window/application_title.h"
#include "window/floating_point_watch.h"
#include "window/halt_handler.h"
#include "window/locale_watch.h"
#include "window/main_window.h"
#include "window/missing_display.h"
#include "window/qt_translations.h"
#include "window/session_end.h"

namespace {

// Before any library initialises: the dynamic loader runs the executable's
// pre-initialisation functions ahead of every shared library's constructors,
// so a file that Qt or fontconfig opens (and keeps) on its way up cannot take
// a standard descriptor the program was started without. A constructor of
// the program's own would run only after theirs. The session-end signals
// are taken over here too, as early as the program can, after the streams
// so that their socket cannot take a standard descriptor either.
void BeforeAnyLibrary(int /*argc*/, char** /*argv*/, char** /*envp*/) {
    rt::OpenClosedStandardStreams();
    window::HoldSessionEndSignals();
}
[[gnu::used,
  gnu::section(".preinit_array")]] void (*const kBeforeAnyLibrary)(int, char**,
                                                                   char**) = &BeforeAnyLibrary;

}  // namespace

int main(int /*argc*/, char* argv[]) {
    rt::StartUp();
    if (const std::string message = window::NoDisplayMessage(); !message.empty()) {
        std::fputs(message.c_str(), stderr);
        return 1;
    }

    // The program takes no arguments: Qt sees only the program's name.
    int qt_argc = 1;
    // On the heap: the iteration-limit failure ends the program from inside
    // the event loop and deletes the application on its way out.
    auto* application = new QApplication(qt_argc, argv);
    window::KeepFloatingPointSettings(*application);
    window::InstallQtTranslations(*application);
    window::InstallApplicationTitle();
    QGuiApplication::setDesktopFileName(QStringLiteral("chisq-calc"));
    QApplication::setWindowIcon(window::ApplicationIcon());
    window::FollowLocaleChanges(*application);

    window::CreateForm1();
    window::TearDownOnHalt(application);
    window::CloseOnSessionEnd(*Form1);
    Form1->show();
    QApplication::exec();

    window::DestroyForm1();
    delete application;
    return 0;
}
