// The calculator's program entry: the application, its one window and the
// event loop. Every end of the program has exit code 0.
#include <QApplication>

#include "app/application_icon.h"
#include "app/application_title.h"
#include "app/halt_handler.h"
#include "app/locale_watch.h"
#include "app/main_window.h"
#include "runtime/decimal_separator.h"
#include "runtime/fpu_control.h"

int main(int /*argc*/, char* argv[]) {
    rt::SetFloatingPointDefaults();

    // The program takes no arguments: Qt sees only the program's name.
    int qt_argc = 1;
    // On the heap: the iteration-limit failure ends the program from inside
    // the event loop and deletes the application on its way out.
    auto* application = new QApplication(qt_argc, argv);
    rt::SetFloatingPointDefaults();
    app::InstallApplicationTitle();
    QGuiApplication::setDesktopFileName(QStringLiteral("chisq-calc"));
    QApplication::setWindowIcon(app::ApplicationIcon());
    rt::ReadDecimalSeparatorFromLocale();
    app::FollowLocaleChanges(*application);

    app::CreateForm1();
    app::TearDownOnHalt(application);
    Form1->show();
    rt::SetFloatingPointDefaults();
    QApplication::exec();

    app::DestroyForm1();
    delete application;
    return 0;
}
