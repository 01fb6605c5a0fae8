#include "window/log_append.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace window {

void AppendLine(QPlainTextEdit& log, const QString& line) {
    QTextDocument* document = log.document();
    // The last block is empty exactly when the text is empty or ends with a
    // line break.
    const bool at_line_start = document->lastBlock().length() <= 1;

    // An appended line is not an edit of the user's: Ctrl+Z must not take it
    // back, and a long session must not keep an undo step for every line.
    // Switching undo off also empties the undo history, as a log that is
    // written to by the program does.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(at_line_start ? line + u'\n' : u'\n' + line);
    document->setUndoRedoEnabled(true);
    log.setTextCursor(cursor);
    log.ensureCursorVisible();
}

}  // namespace window
