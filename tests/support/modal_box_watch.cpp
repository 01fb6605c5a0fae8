#include "tests/support/modal_box_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

namespace test_support {

ModalBoxWatch::ModalBoxWatch(int poll_ms) {
    timer_.setInterval(poll_ms);
    connect(&timer_, &QTimer::timeout, this, &ModalBoxWatch::Poll);
    timer_.start();
}

std::optional<SeenBox> ModalBoxWatch::RunExpectingBox(const std::function<void()>& action) {
    seen_.reset();
    expecting_ = true;
    since_action_.start();
    action();
    expecting_ = false;
    return seen_;
}

void ModalBoxWatch::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    auto* box = qobject_cast<QMessageBox*>(modal);

    if (!expecting_ || seen_.has_value() || box == nullptr) {
        unexpected_ << modal->windowTitle() +
                           (box != nullptr ? QStringLiteral(": ") + box->text() : QString());
        modal->close();
        return;
    }

    // Keys go to the active window, and the box becomes active a moment
    // after it shows; look again on the next poll.
    if (!box->isActiveWindow()) {
        box->activateWindow();
        return;
    }

    SeenBox seen;
    seen.shown_after_ms = since_action_.elapsed();
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    seen.modality = box->windowModality();
    seen.text_format = box->textFormat();
    seen.size = box->size();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    seen.copied = QGuiApplication::clipboard()->text();
    seen_ = seen;

    // Press OK the way a user does, so that the box ends as it would.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->close();
    }
}

}  // namespace test_support
