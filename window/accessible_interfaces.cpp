#include "window/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include "field/tedit.h"
#include "field/tedit_accessible.h"
#include "field/text_change_events.h"
#include "window/log_announcement.h"
#include "window/plain_text_accessible.h"

namespace window {
namespace {

// Asked once per class of an object's class chain, most derived first, and
// before Qt's own factory; returning nothing lets Qt decide.
QAccessibleInterface* MakeInterface(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("QPlainTextEdit")) {
        return new PlainTextAccessible(static_cast<QPlainTextEdit*>(object));
    }
    if (class_name == QLatin1String("TEdit")) {
        return new field::TEditAccessible(static_cast<TEdit*>(object));
    }
    if (class_name == QLatin1String("window::LogAnnouncement")) {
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
        field::InstallPlainTextChangeEvents();
        return true;
    }();
    (void)installed;
}

}  // namespace window
