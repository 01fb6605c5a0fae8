#include "app/error_display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include "app/application_title.h"
#include "app/error_text.h"
#include "app/shown_message.h"
#include "runtime/exceptions.h"
#include "runtime/fpu_control.h"

namespace app {
namespace {

// Ctrl+C in the box copies caption, text and buttons between dashed lines,
// the way desktop message boxes commonly copy; Qt's box copies nothing on
// X11, and the user may want the text that was rejected. The text copied is
// the full one, not the shortened form on screen.
void CopyBoxOnCtrlC(QMessageBox& box, const QString& full_text) {
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box, full_text] {
        const QString rule = QStringLiteral("---------------------------\n");
        QString block = rule + box.windowTitle() + u'\n' + rule + full_text + u'\n' + rule;
        for (const QAbstractButton* button : box.buttons()) block += button->text() + "   ";
        QGuiApplication::clipboard()->setText(block + u'\n' + rule);
    });
}

}  // namespace

void ShowErrorBox(const std::string& message) {
    QPointer<QWidget> focus_holder = QApplication::focusWidget();
    QWidget* owner = QApplication::activeWindow();

    // The "." rule applies to the whole message; the box shows it in a
    // short one-paragraph form and copies it whole.
    const QString text = QString::fromStdString(ErrorDisplayText(message));
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ShownMessage(text), QMessageBox::Ok,
                    owner);
    // The message can quote whatever the user typed; it is never markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    CopyBoxOnCtrlC(box, text);
    box.exec();

    if (focus_holder != nullptr && focus_holder->isVisible()) {
        focus_holder->activateWindow();
        focus_holder->setFocus(Qt::OtherFocusReason);
    }
}

void RunReportingErrors(const std::function<void()>& command) {
    try {
        command();
    } catch (const rt::Exception& error) {
        // A fault may leave the floating-point unit in any state; the box
        // and everything after it run with the program's settings.
        rt::SetFloatingPointDefaults();
        ShowErrorBox(error.Message());
    }
}

}  // namespace app
