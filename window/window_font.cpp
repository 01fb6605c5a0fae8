#include "window/window_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace window {
namespace {

const QString kDesignedFamily = QStringLiteral("ＭＳ Ｐゴシック");

// fontconfig knows no alias for the designed family and would hand its name
// to a Latin font, drawing katakana glyph by glyph from elsewhere; a list of
// families makes Qt take the first one that is installed.
QStringList FallbackFamilies() {
    QStringList families{QStringLiteral("IPAPGothic")};
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (!japanese.isEmpty() && !families.contains(japanese.first())) {
        families.append(japanese.first());
    }
    return families;
}

}  // namespace

QFont WindowFont(qreal logical_dpi) {
    QFont font;
    font.setFamilies(QStringList{kDesignedFamily} + FallbackFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(kDesignedCharacterHeight * logical_dpi / 96.0)));
    return font;
}

QFont ApplicationFont(const QFont& system) {
    if (QFontDatabase::hasFamily(kDesignedFamily)) return system;
    QFont font = system;
    font.setFamilies(FallbackFamilies());
    return font;
}

}  // namespace window
