#include "windows/window/window_font.h"

#include <cwchar>

namespace window {
namespace {

// Full-width "ＭＳ", one ordinary space, full-width "Ｐ", katakana; and the
// same face's English name.
constexpr wchar_t kDesignedFace[] = L"ＭＳ Ｐゴシック";
constexpr wchar_t kDesignedFaceEnglish[] = L"MS PGothic";
constexpr wchar_t kSameWidthsFace[] = L"IPAPGothic";

// What an enumeration of the Japanese faces found: whether the face asked
// for is there, and the first proportional gothic.
struct FaceSearch {
    bool found = false;
    std::wstring proportional_gothic;
};

int CALLBACK NoteFace(const LOGFONTW* font, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                      LPARAM data) {
    auto* search = reinterpret_cast<FaceSearch*>(data);
    search->found = true;
    // Faces whose names start with "@" are the vertical writing forms.
    const bool proportional = (font->lfPitchAndFamily & 0x3) == VARIABLE_PITCH;
    const bool gothic = (font->lfPitchAndFamily & 0xF0) == FF_SWISS;
    if (search->proportional_gothic.empty() && font->lfFaceName[0] != L'@' && proportional &&
        gothic) {
        search->proportional_gothic = font->lfFaceName;
    }
    return 1;
}

// The Japanese faces named `face`, or all of them for an empty name.
FaceSearch SearchFaces(HDC dc, const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    FaceSearch search;
    EnumFontFamiliesExW(dc, &wanted, NoteFace, reinterpret_cast<LPARAM>(&search), 0);
    return search;
}

}  // namespace

std::wstring WindowFace(HDC dc) {
    for (const wchar_t* face : {kDesignedFace, kDesignedFaceEnglish, kSameWidthsFace}) {
        if (SearchFaces(dc, face).found) return face;
    }
    if (std::wstring any = SearchFaces(dc, L"").proportional_gothic; !any.empty()) return any;
    return kDesignedFace;
}

HFONT CreateWindowFont(const std::wstring& face, int character_height) {
    // A negative height asks for the character height, not the cell's.
    return CreateFontW(-character_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

int CharacterHeightOf(HDC dc, HFONT font, int requested) {
    HGDIOBJ old_font = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    const bool measured = GetTextMetricsW(dc, &metrics) != FALSE;
    SelectObject(dc, old_font);
    if (!measured) return 0;
    // The metrics of an outline font are rounded one by one: its cell less
    // its internal leading can be a pixel off the height it is drawn at
    // (19 for IPAPGothic asked for 18 pixels).
    if (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) return requested;
    return static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading);
}

}  // namespace window
