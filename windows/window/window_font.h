// The font of the calculator window and its controls.
#pragma once

#include <windows.h>

#include <string>

namespace window {

// The face the window's font takes, chosen as the Qt window chooses its
// family: "ＭＳ Ｐゴシック" where the system has it (under that name or its
// English one, or through a substitute); otherwise IPAPGothic, which has its
// advance widths; otherwise the first Japanese proportional gothic the
// system has; otherwise the designed name, for the system to substitute.
// Windows outside Japan ship the designed face only as an optional feature,
// and its plain substitute is often a wider, fixed-pitch face.
std::wstring WindowFace(HDC dc);

// `face` in the Shift-JIS character set, `character_height` pixels high
// (12 at 96 dpi). The caller deletes it.
HFONT CreateWindowFont(const std::wstring& face, int character_height);

// The character height of `font`, asked for as `requested` pixels, as drawn
// on `dc`. An outline font is drawn at the height asked for; a bitmap font
// at the nearest size it has, whose height is its cell's less the internal
// leading. 0 if the font cannot be measured.
int CharacterHeightOf(HDC dc, HFONT font, int requested);

}  // namespace window
