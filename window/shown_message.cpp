#include "window/shown_message.h"

#include <QTextBoundaryFinder>

#include "form/shown_message.h"
#include "window/form_text.h"

namespace window {
namespace {

constexpr qsizetype kLongestUnbrokenRun = 40;
constexpr QChar kZeroWidthSpace(u'\u200B');

// The box wraps lines only where line breaking allows; a pasted number
// would run off its edge. A zero-width space after every kLongestUnbrokenRun
// code units without a place to wrap (at a grapheme boundary) gives it one.
// A left-to-right mark in front is no part of the message's first run.
QString Wrappable(const QString& text) {
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const qsizetype first = text.startsWith(QChar(form::kLeftToRightMark)) ? 1 : 0;
    QString wrappable = text.first(first);
    qsizetype run_start = first;
    for (qsizetype i = first; i < text.size(); ++i) {
        lines.setPosition(i);
        graphemes.setPosition(i);
        if (lines.isAtBoundary()) {
            run_start = i;
        } else if (i - run_start >= kLongestUnbrokenRun && graphemes.isAtBoundary()) {
            wrappable += kZeroWidthSpace;
            run_start = i;
        }
        wrappable += text[i];
    }
    return wrappable;
}

}  // namespace

QString ShownMessage(const QString& message) {
    return Wrappable(ToQString(form::ShownMessage(FormText(message))));
}

QString ShownMessage(std::string_view utf8_message, std::string_view utf8_suffix) {
    return Wrappable(ToQString(form::ShownMessage(utf8_message, utf8_suffix)));
}

}  // namespace window
