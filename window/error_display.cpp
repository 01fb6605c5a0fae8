#include "window/error_display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <new>
#include <string_view>
#include <vector>

#include "command/error_report.h"
#include "command/error_text.h"
#include "form/box_copy.h"
#include "window/application_title.h"
#include "window/form_text.h"
#include "window/shown_message.h"

namespace window {
namespace {

// Ctrl+C in the box copies form::BoxCopyText; Qt's box copies nothing on
// X11, and the user may want the text that was rejected. The text copied is
// the full one, not the shortened form on screen, unless memory runs out
// converting a message of hundreds of megabytes: then the one on screen.
QString CopiedBlock(const QMessageBox& box, const QString& text) {
    std::vector<QString> captions;
    for (const QAbstractButton* button : box.buttons()) captions.push_back(button->text());
    std::vector<std::u16string_view> buttons;
    for (const QString& caption : captions) buttons.push_back(FormText(caption));
    return ToQString(
        form::BoxCopyText(FormText(box.windowTitle()), FormText(text), buttons, u"\n"));
}

void CopyBoxOnCtrlC(QMessageBox& box, std::string_view message, std::string_view suffix) {
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box, message, suffix] {
        QString block;
        try {
            block = CopiedBlock(box, QString::fromUtf8(message) + QString::fromUtf8(suffix));
        } catch (const std::bad_alloc&) {
            block = CopiedBlock(box, box.text());
        }
        QGuiApplication::clipboard()->setText(block);
    });
}

}  // namespace

void ShowErrorBox(const std::string& message) {
    QPointer<QWidget> focus_holder = QApplication::focusWidget();
    QWidget* owner = QApplication::activeWindow();

    // The "." rule applies to the whole message; the box shows it in a
    // short one-paragraph form and copies it whole. The message can quote a
    // pasted text of megabytes: it is converted whole only for copying.
    const std::string_view period = command::NeedsFinalPeriod(message) ? "." : "";
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ShownMessage(message, period),
                    QMessageBox::Ok, owner);
    // The message can quote whatever the user typed; it is never markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    CopyBoxOnCtrlC(box, message, period);
    box.exec();

    if (focus_holder != nullptr && focus_holder->isVisible()) {
        focus_holder->activateWindow();
        focus_holder->setFocus(Qt::OtherFocusReason);
    }
}

void RunReportingErrors(const std::function<void()>& action) {
    command::RunReportingErrors(action, ShowErrorBox);
}

}  // namespace window
