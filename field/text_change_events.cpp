/*
 * Stands between Qt's accessibility updates and their receiver, so that text changes of a
 * QPlainTextEdit arrive with line feeds. Once installed, PassOn gets an event, asks WithPlainText
 * for a converted copy, and has Deliver send the copy or else the event itself. Where it goes
 * depends on previous_handler, which installing sets and Deliver reads.
 */
#include "field/text_change_events.h"

#include <QAccessible>
#include <QPlainTextEdit>

namespace field {
namespace {

QAccessible::UpdateHandler previous_handler = nullptr;

void PassOn(QAccessibleEvent* event);

// Qt hands an event to the platform's bridge only while no handler is
// installed: without an earlier handler, this one steps aside for it.
void Deliver(QAccessibleEvent* event) {
    if (previous_handler != nullptr) {
        previous_handler(event);
        return;
    }
    // With PassOn still installed, updateAccessibility would call it again and recurse without
    // end.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&PassOn);
}

void PassOn(QAccessibleEvent* event) {
    // The copy is owned here and lives until Deliver returns.
    const std::unique_ptr<QAccessibleTextCursorEvent> replacement = WithPlainText(*event);
    Deliver(replacement != nullptr ? replacement.get() : event);
}

}  // namespace

QString AsPlainText(QString document_text) {
    // Each replacement is one unit for one unit, so the text's length and the event's positions
    // still hold.
    for (QChar& c : document_text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0:  // the beginning and end of a frame
        case 0xfdd1:
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return document_text;
}

std::unique_ptr<QAccessibleTextCursorEvent> WithPlainText(const QAccessibleEvent& event) {
    QObject* editor = event.object();
    if (qobject_cast<QPlainTextEdit*>(editor) == nullptr) return nullptr;
    std::unique_ptr<QAccessibleTextCursorEvent> replacement;
    switch (event.type()) {
    case QAccessible::TextInserted: {
        const auto& inserted = static_cast<const QAccessibleTextInsertEvent&>(event);
        replacement = std::make_unique<QAccessibleTextInsertEvent>(
            editor, inserted.changePosition(), AsPlainText(inserted.textInserted()));
        break;
    }
    case QAccessible::TextRemoved: {
        const auto& removed = static_cast<const QAccessibleTextRemoveEvent&>(event);
        replacement = std::make_unique<QAccessibleTextRemoveEvent>(
            editor, removed.changePosition(), AsPlainText(removed.textRemoved()));
        break;
    }
    case QAccessible::TextUpdated: {
        const auto& updated = static_cast<const QAccessibleTextUpdateEvent&>(event);
        replacement = std::make_unique<QAccessibleTextUpdateEvent>(
            editor, updated.changePosition(), AsPlainText(updated.textRemoved()),
            AsPlainText(updated.textInserted()));
        break;
    }
    default:
        return nullptr;
    }
    // The constructors above are given no cursor position, so the event's own is carried over.
    // Only the three text changes get here, and each is a cursor event, which the cast relies on.
    replacement->setCursorPosition(
        static_cast<const QAccessibleTextCursorEvent&>(event).cursorPosition());
    return replacement;
}

void InstallPlainTextChangeEvents() {
    // The static's initialiser runs once. A second install would get PassOn back as the previous
    // handler, and Deliver would then call it endlessly.
    static const bool installed = [] {
        previous_handler = QAccessible::installUpdateHandler(&PassOn);
        return true;
    }();
    (void)installed;
}

}  // namespace field
