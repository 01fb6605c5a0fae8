#include "window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace window {

QRect FitToArea(const QRect& designed, const QRect& available) {
    if (available.isEmpty() || available.contains(designed)) return designed;
    const int width = std::min(designed.width(), available.width());
    const int height = std::min(designed.height(), available.height());
    const int left = std::clamp(designed.left(), available.left(), available.right() + 1 - width);
    const int top = std::clamp(designed.top(), available.top(), available.bottom() + 1 - height);
    return {left, top, width, height};
}

QRect AvailableAreaAt(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace window
