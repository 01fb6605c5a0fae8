// How the Qt error box puts a message on screen: the form's shown message
// (form/shown_message.h: invisible controls replaced, a long middle left
// out, a left-to-right mark before right-to-left text), with places to
// wrap where Qt's line breaking finds none.
#pragma once

#include <QString>
#include <string_view>

namespace window {

// form::ShownMessage(message), with a zero-width space into every long run
// without a place to wrap.
QString ShownMessage(const QString& message);

// The same for the message `utf8_message` + `utf8_suffix`, in UTF-8; of a
// long message only the ends that show are converted.
QString ShownMessage(std::string_view utf8_message, std::string_view utf8_suffix);

}  // namespace window
