/*
 * Runs the form's placement rule on Qt rectangles, converting them on the way in and the result on
 * the way out, and looks up a screen's free area.
 */
#include "window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "form/window_placement.h"
#include "window/form_text.h"

namespace window {

QRect FitToArea(const QRect& designed, const QRect& available) {
    return ToQRect(form::FitToArea(ToFormRect(designed), ToFormRect(available)));
}

QRect AvailableAreaAt(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace window
