#include "form/application_title.h"

#include "form/unicode_properties.h"
#include "form/utf16.h"

namespace form {

std::u16string ApplicationTitle(std::u16string_view file_name) {
    // The first dot ends the name: "my.tool.exe" is "my".
    const std::u16string_view name = file_name.substr(0, file_name.find(u'.'));
    if (name.empty()) return {};

    // The first character stays as written, whole even when it is a
    // surrogate pair; everything after it is lowered.
    const std::size_t first = CodePointUnits(name, 0);
    std::u16string title(name.substr(0, first));
    for (std::size_t i = first; i < name.size(); i += CodePointUnits(name, i)) {
        unicode::AppendLowerCase(CodePointAt(name, i), title);
    }
    if (title.size() > kMaxTitleLength) {
        std::size_t cut = kMaxTitleLength;
        if (SplitsSurrogatePair(title, cut)) --cut;
        title.resize(cut);
    }
    return title;
}

}  // namespace form
