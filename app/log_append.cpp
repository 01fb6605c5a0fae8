#include "app/log_append.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace app {

void AppendLine(QPlainTextEdit& log, const QString& line) {
    QTextDocument* document = log.document();
    // The last block is empty exactly when the text is empty or ends with a
    // line break.
    const bool at_line_start = document->lastBlock().length() <= 1;

    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(at_line_start ? line + u'\n' : u'\n' + line);
    log.setTextCursor(cursor);
    log.ensureCursorVisible();
}

}  // namespace app
