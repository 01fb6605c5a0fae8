/*
 * An event filter on the application reads the decimal separator again when the locale changes.
 */
#include "window/locale_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "runtime/decimal_separator.h"

namespace window {
namespace {

class LocaleWatcher : public QObject {
public:
    explicit LocaleWatcher(QCoreApplication& application) : QObject(&application) {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter also sees events sent to other objects, and widgets get LocaleChange too;
        // only the application's own one counts.
        if (watched == parent() && event->type() == QEvent::LocaleChange) {
            rt::ReadDecimalSeparatorFromLocale();
        }
        return false;
    }
};

}  // namespace

void FollowLocaleChanges(QCoreApplication& application) { new LocaleWatcher(application); }

}  // namespace window
