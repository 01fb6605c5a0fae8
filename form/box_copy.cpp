/*
 * Joins the parts in order into one string. The dashed rule carries its own line break, so only
 * the caption, text and button lines add one.
 */
#include "form/box_copy.h"

namespace form {

std::u16string BoxCopyText(std::u16string_view title, std::u16string_view text,
                           std::span<const std::u16string_view> buttons,
                           std::u16string_view line_break) {
    std::u16string rule(u"---------------------------");
    rule += line_break;
    std::u16string block;
    // The 32 covers breaks and short buttons; longer captions just make the string grow.
    block.reserve(4 * rule.size() + title.size() + text.size() + 32);
    block.append(rule).append(title).append(line_break);
    block.append(rule).append(text).append(line_break);
    block.append(rule);
    for (const std::u16string_view button : buttons) block.append(button).append(u"   ");
    block.append(line_break).append(rule);
    return block;
}

}  // namespace form
