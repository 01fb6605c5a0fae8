// Message boxes in widget tests: a box a test expects is read and closed
// with OK; a box nobody expects is recorded and closed, so that the test
// fails instead of hanging in the box's event loop.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

namespace test_support {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // texts of the box's buttons
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat text_format = Qt::AutoText;
    QString copied;             // the clipboard after Ctrl+C in the box
    QSize size;                 // the box's size on screen
    qint64 shown_after_ms = 0;  // from the start of the action to the box on screen
};

class ModalBoxWatch : public QObject {
public:
    // Looks for boxes every `poll_ms` milliseconds of the event loop; 0
    // looks on every pass of a box's loop, for tests that open many boxes.
    explicit ModalBoxWatch(int poll_ms = 10);

    // Runs `action`, which must open one modal message box; returns what it
    // showed after pressing OK on it, or nothing when no box came up.
    std::optional<SeenBox> RunExpectingBox(const std::function<void()>& action);

    // Titles and texts of the boxes that came up while none was expected,
    // one a line, and forgets them, so that one test's stray box does not
    // fail the tests after it.
    QString TakeUnexpected() {
        const QString taken = unexpected_.join(u'\n');
        unexpected_.clear();
        return taken;
    }

private:
    void Poll();

    QTimer timer_;
    QElapsedTimer since_action_;
    bool expecting_ = false;
    std::optional<SeenBox> seen_;
    QStringList unexpected_;
};

}  // namespace test_support
