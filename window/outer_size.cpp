#include "window/outer_size.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace window {
namespace {

// How long after showing a frame may still arrive; without a window manager
// none ever does.
constexpr int kFrameWaitMs = 5000;

class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget& window, QSize outer) : QObject(&window), window_(window), outer_(outer) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        switch (event->type()) {
        case QEvent::Show:
            QTimer::singleShot(kFrameWaitMs, this, [this] { deleteLater(); });
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::WindowActivate:
            if (window_.isVisible()) ApplyFrame();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void ApplyFrame() {
        // Once the user (or the window manager) changed the size or state,
        // the window keeps what it has.
        if (window_.windowState() != Qt::WindowNoState || window_.size() != outer_) {
            deleteLater();
            return;
        }
        const QSize frame = window_.frameGeometry().size() - window_.size();
        if (frame.width() <= 0 && frame.height() <= 0) return;
        window_.removeEventFilter(this);
        window_.resize(outer_ - frame);
        deleteLater();
    }

    QWidget& window_;
    const QSize outer_;
};

}  // namespace

void OpenWithOuterSize(QWidget& window, QSize outer) {
    window.resize(outer);
    new FrameWatcher(window, outer);
}

}  // namespace window
