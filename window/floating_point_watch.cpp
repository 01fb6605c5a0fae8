/*
 * Gives the floating-point settings once at the start, then again from an event filter on the
 * application whenever a native window has been created.
 */
#include "window/floating_point_watch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPlatformSurfaceEvent>

#include "runtime/fpu_control.h"

namespace window {
namespace {

class WindowCreationWatcher : public QObject {
public:
    explicit WindowCreationWatcher(QGuiApplication& application) : QObject(&application) {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            // The event arrives after the platform made the window, so whatever that loaded has
            // already changed the settings.
            rt::SetFloatingPointDefaults();
        }
        return false;
    }
};

}  // namespace

void KeepFloatingPointSettings(QGuiApplication& application) {
    rt::SetFloatingPointDefaults();
    // The application is its parent and deletes it.
    new WindowCreationWatcher(application);
}

}  // namespace window
