#include "app/window_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace app {

QFont WindowFont(qreal logical_dpi) {
    // fontconfig knows no alias for the designed family and would hand its
    // name to a Latin font, drawing katakana glyph by glyph from elsewhere;
    // a list of families makes Qt take the first one that is installed.
    QStringList families{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")};
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (!japanese.isEmpty() && !families.contains(japanese.first())) {
        families.append(japanese.first());
    }

    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(kDesignedCharacterHeight * logical_dpi / 96.0)));
    return font;
}

}  // namespace app
