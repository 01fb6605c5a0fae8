// Appending a line to the log the way the calculator's history grows.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace window {

// Adds `line` at the very end of the log's text, wherever the caret stands,
// with the line break where form::AppendedText puts it ("\n"). The caret
// then stands after the added text and the view scrolls to show it.
void AppendLine(QPlainTextEdit& log, const QString& line);

}  // namespace window
