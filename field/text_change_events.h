// Text changes of a plain-text editor (the log) as screen readers get them.
// Qt reports the text a QPlainTextEdit gained or lost as its document holds
// it: a line break is a paragraph separator (U+2029) there, while the
// editor's text that readers read has a line feed; the event's text is made
// to agree with the editor's text.
#pragma once

#include <QAccessible>
#include <QString>
#include <memory>

namespace field {

// The text as the editor's plain text has it: paragraph and line separators
// (and the document's frame marks) as line feeds, no-break spaces as spaces.
QString AsPlainText(QString document_text);

// For a text event (inserted, removed, replaced) of a plain-text editor, a
// copy with AsPlainText applied to its texts; for any other event, none.
std::unique_ptr<QAccessibleTextCursorEvent> WithPlainText(const QAccessibleEvent& event);

// Installs an accessibility update handler that passes every event on,
// those of WithPlainText as it makes them. Calling it again does nothing.
void InstallPlainTextChangeEvents();

}  // namespace field
