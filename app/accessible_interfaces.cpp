#include "app/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include "app/log_announcement.h"
#include "app/plain_text_accessible.h"
#include "app/tedit.h"
#include "app/tedit_accessible.h"
#include "app/text_change_events.h"

namespace app {
namespace {

// Asked once per class of an object's class chain, most derived first, and
// before Qt's own factory; returning nothing lets Qt decide.
QAccessibleInterface* MakeInterface(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("QPlainTextEdit")) {
        return new PlainTextAccessible(static_cast<QPlainTextEdit*>(object));
    }
    if (class_name == QLatin1String("TEdit")) {
        return new TEditAccessible(static_cast<TEdit*>(object));
    }
    if (class_name == QLatin1String("app::LogAnnouncement")) {
        return new LogAnnouncementAccessible(static_cast<LogAnnouncement*>(object));
    }
    // Reached only for classes that add no interface of their own to QWidget:
    // the window's class and the plain containers inside it. The name of a
    // window is its caption.
    if (class_name == QLatin1String("QWidget") && static_cast<QWidget*>(object)->isWindow()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeInterface);
        InstallPlainTextChangeEvents();
        return true;
    }();
    (void)installed;
}

}  // namespace app
