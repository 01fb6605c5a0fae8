// The font of the calculator window and its controls.
#pragma once

#include <QFont>

namespace app {

// The character height the layout was designed for, in pixels at 96 dpi.
inline constexpr int kDesignedCharacterHeight = 12;

// The designed Japanese gothic where it is installed; otherwise IPAPGothic,
// which has the same advance widths; otherwise a family that has katakana.
// Character height 12 pixels at 96 dpi, in proportion at another logical dpi.
QFont WindowFont(qreal logical_dpi);

}  // namespace app
