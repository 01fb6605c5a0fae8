// The font of the calculator window and its controls, and the family of the
// boxes and menus the program opens.
#pragma once

#include <QFont>

#include "form/layout_scale.h"

namespace window {

// The character height the layout was designed for, in pixels at 96 dpi.
inline constexpr int kDesignedCharacterHeight = form::kDesignedTextHeight;

// The designed Japanese gothic where it is installed; otherwise IPAPGothic,
// which has the same advance widths; otherwise a family that has katakana.
// Character height 12 pixels at 96 dpi, in proportion at another logical dpi.
QFont WindowFont(qreal logical_dpi);

// `system` (the platform's font for message boxes, menus and the like)
// where the designed family is installed. Otherwise `system` in the
// window's fallback families: in a Japanese session fontconfig's sans-serif
// is the monospaced IPAGothic, and the boxes and menus would look typed.
QFont ApplicationFont(const QFont& system);

}  // namespace window
