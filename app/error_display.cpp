#include "app/error_display.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "app/application_title.h"
#include "app/error_text.h"
#include "runtime/exceptions.h"
#include "runtime/fpu_control.h"

namespace app {

void ShowErrorBox(const std::string& message) {
    QPointer<QWidget> focus_holder = QApplication::focusWidget();
    QWidget* owner = QApplication::activeWindow();

    QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                    QString::fromStdString(ErrorDisplayText(message)), QMessageBox::Ok,
                    owner);
    // The message can quote whatever the user typed; it is never markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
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
