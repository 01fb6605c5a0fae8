#include "windows/window/window_font.h"

namespace window {

HFONT CreateWindowFont(int character_height) {
    // Full-width "ＭＳ", one ordinary space, full-width "Ｐ", katakana.
    constexpr wchar_t kDesignedFace[] = L"ＭＳ Ｐゴシック";
    // A negative height asks for the character height, not the cell's.
    return CreateFontW(-character_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, kDesignedFace);
}

}  // namespace window
