#include "window/log_append.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "form/log_append.h"
#include "window/form_text.h"

namespace window {

void AppendLine(QPlainTextEdit& log, const QString& line) {
    QTextDocument* document = log.document();
    // The rule needs only how the text ends: its last line, which is empty
    // exactly when the text is empty or ends with a line break.
    const QString last_line = document->lastBlock().text();
    const QString added = ToQString(form::AppendedText(FormText(last_line), FormText(line), u"\n"));

    // An appended line is not an edit of the user's: Ctrl+Z must not take it
    // back, and a long session must not keep an undo step for every line.
    // Switching undo off also empties the undo history, as a log that is
    // written to by the program does.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(added);
    document->setUndoRedoEnabled(true);
    log.setTextCursor(cursor);
    log.ensureCursorVisible();
}

}  // namespace window
