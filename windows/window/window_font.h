// The font of the calculator window and its controls.
#pragma once

#include <windows.h>

namespace window {

// "ＭＳ Ｐゴシック" in the Shift-JIS character set, `character_height`
// pixels high (12 at 96 dpi). Where the face is not installed the system
// substitutes one of its Japanese fonts. The caller deletes it.
HFONT CreateWindowFont(int character_height);

}  // namespace window
