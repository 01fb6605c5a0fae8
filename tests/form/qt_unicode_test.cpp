// The form's Unicode tables give the answers Qt's own data gives, which
// the Qt window had before the form's rules left it: the invisible
// controls, the right-to-left letters, the lower case, and the grapheme
// boundaries of QTextBoundaryFinder. Code points Qt's Unicode version does
// not assign are skipped: the tables may come from a later version.
#include <QChar>
#include <QString>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "form/grapheme_boundaries.h"
#include "form/unicode_properties.h"
#include "form/utf16.h"

namespace {

using form::unicode::GraphemeBreak;

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kClasses = static_cast<int>(GraphemeBreak::kExtendedPictographic) + 1;

bool QtAssigns(char32_t c) { return QChar::unicodeVersion(c) != QChar::Unicode_Unassigned; }

// The scripts whose clusters Qt finds by rules of its own (syllables of
// Indic scripts, Tibetan, Myanmar and Khmer; Thai cells from libthai, where
// it is installed), not by Unicode's extended grapheme clusters, which the
// form's rules follow for every script.
bool QtTailors(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Thai:
    case QChar::Script_Tibetan:
    case QChar::Script_Myanmar:
    case QChar::Script_Khmer:
        return true;
    default:
        return false;
    }
}

// `c` alone; QString::fromUcs4 would take U+FEFF for a byte order mark.
QString QtText(char32_t c) {
    std::u16string utf16;
    form::AppendUtf16(c, utf16);
    return QString(reinterpret_cast<const QChar*>(utf16.data()),
                   static_cast<qsizetype>(utf16.size()));
}

std::string Hex(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

std::u16string Utf16(const QString& text) { return {text.utf16(), text.utf16() + text.size()}; }

bool QtInvisibleControl(char32_t c) {
    if (QChar::category(c) == QChar::Other_Control || c == 0x2028) return true;
    switch (QChar::direction(c)) {
    case QChar::DirB:
    case QChar::DirLRE:
    case QChar::DirRLE:
    case QChar::DirPDF:
    case QChar::DirLRO:
    case QChar::DirRLO:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

TEST(QtUnicode, InvisibleControlsRightToLeftAndLowerCase) {
    int compared = 0;
    for (char32_t c = 0; c <= kLastCodePoint; ++c) {
        if (!QtAssigns(c)) continue;
        ++compared;
        EXPECT_EQ(form::unicode::IsInvisibleControl(c), QtInvisibleControl(c)) << Hex(c);
        const QChar::Direction direction = QChar::direction(c);
        EXPECT_EQ(form::unicode::IsRightToLeft(c),
                  direction == QChar::DirR || direction == QChar::DirAL)
            << Hex(c);
        std::u16string lower;
        form::unicode::AppendLowerCase(c, lower);
        EXPECT_EQ(lower, Utf16(QtText(c).toLower())) << Hex(c);
    }
    std::printf("compared %d code points\n", compared);
}

// The boundaries form finds in `text`, and QTextBoundaryFinder's.
std::vector<std::size_t> FormBoundaries(std::u16string_view text) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (form::IsGraphemeBoundary(text, i)) found.push_back(i);
    }
    return found;
}

std::vector<std::size_t> QtBoundaries(std::u16string_view text) {
    const QString qt(reinterpret_cast<const QChar*>(text.data()),
                     static_cast<qsizetype>(text.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, qt);
    std::vector<std::size_t> found{0};
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        found.push_back(static_cast<std::size_t>(next));
    }
    return found;
}

std::string Described(std::u16string_view text) {
    std::string described;
    for (std::size_t i = 0; i < text.size(); i += form::CodePointUnits(text, i)) {
        described += Hex(form::CodePointAt(text, i)) + " ";
    }
    return described;
}

// Qt 6.4 pairs a run of regional indicators right after a pictograph from
// its second one, splitting every flag of the run; the form pairs them
// from the first, as everywhere else. Such texts are not compared.
bool PictographBeforeRegionalIndicator(std::u16string_view text) {
    using form::unicode::GraphemeBreak;
    GraphemeBreak before = GraphemeBreak::kOther;
    for (std::size_t i = 0; i < text.size(); i += form::CodePointUnits(text, i)) {
        const GraphemeBreak c = form::unicode::GraphemeBreakOf(form::CodePointAt(text, i));
        if (before == GraphemeBreak::kExtendedPictographic &&
            c == GraphemeBreak::kRegionalIndicator)
            return true;
        before = c;
    }
    return false;
}

// Up to three code points of each class that Qt assigns: the first, one
// in the middle and the last.
std::array<std::vector<char32_t>, kClasses> Representatives() {
    std::array<std::vector<char32_t>, kClasses> all;
    for (char32_t c = 0; c <= kLastCodePoint; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // no code point of a text of its own
        if (QtAssigns(c) && !QtTailors(c))
            all[static_cast<int>(form::unicode::GraphemeBreakOf(c))].push_back(c);
    }
    std::array<std::vector<char32_t>, kClasses> chosen;
    for (int k = 0; k < kClasses; ++k) {
        if (all[k].empty()) continue;
        chosen[k] = {all[k].front(), all[k][all[k].size() / 2], all[k].back()};
    }
    return chosen;
}

TEST(QtUnicode, GraphemeBoundaries) {
    const auto representatives = Representatives();
    std::vector<char32_t> firsts;
    std::vector<char32_t> each;
    for (const auto& of_class : representatives) {
        ASSERT_FALSE(of_class.empty());
        firsts.push_back(of_class.front());
        each.insert(each.end(), of_class.begin(), of_class.end());
    }
    int compared = 0;
    int differing = 0;
    auto compare = [&](const std::u16string& text, const std::string& what) {
        if (PictographBeforeRegionalIndicator(text)) return;
        ++compared;
        if (FormBoundaries(text) != QtBoundaries(text) && ++differing <= 20) {
            ADD_FAILURE() << "boundaries differ in " << what;
        }
    };
    auto text_of = [](std::initializer_list<char32_t> code_points) {
        std::u16string text;
        for (const char32_t c : code_points) form::AppendUtf16(c, text);
        return text;
    };
    // Every pair of three of each class; every sequence of three and of
    // four of one of each class (emoji sequences, runs of flags, Hangul
    // syllables among them).
    for (const char32_t a : each) {
        for (const char32_t b : each) compare(text_of({a, b}), Described(text_of({a, b})));
    }
    for (const char32_t a : firsts) {
        for (const char32_t b : firsts) {
            for (const char32_t c : firsts) {
                compare(text_of({a, b, c}), Described(text_of({a, b, c})));
                for (const char32_t d : firsts) {
                    compare(text_of({a, b, c, d}), Described(text_of({a, b, c, d})));
                }
            }
        }
    }
    const int sequences = compared;
    // Every code point Qt assigns before, after and beside each class and
    // itself: a class differing anywhere shows.
    for (char32_t c = 0; c <= kLastCodePoint; ++c) {
        if (!QtAssigns(c) || QtTailors(c) || (c >= 0xD800 && c <= 0xDFFF)) continue;
        std::u16string text;
        for (const char32_t r : firsts) {
            for (const char32_t piece : {r, c, c, r}) form::AppendUtf16(piece, text);
        }
        compare(text, "the texts around " + Hex(c));
    }
    std::printf("compared %d sequences of classes and %d texts around code points\n", sequences,
                compared - sequences);
    EXPECT_EQ(differing, 0);
}

}  // namespace
