// The form's values in Qt's types: QString to and from the UTF-16 text the
// form's rules take, and a designed place as a QRect. Both strings hold
// UTF-16, so a view needs no copy. QString::fromUtf16 is not used: it would
// take a leading U+FEFF for a byte order mark and drop it.
#pragma once

#include <QRect>
#include <QString>
#include <QStringView>
#include <string_view>

#include "form/form_design.h"

namespace window {

inline std::u16string_view FormText(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

inline QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

inline QRect ToQRect(const form::Rect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

inline form::Rect ToFormRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace window
