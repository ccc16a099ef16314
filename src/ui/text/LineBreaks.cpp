#include "ui/text/LineBreaks.h"

#include <linebreak.h>

#include <mutex>

namespace ovandrel {
namespace {

// The library's names for the languages whose customs differ.
const char* libraryLanguage(std::string_view language) {
    if (language == "jp") return "ja";
    if (language.starts_with("zh")) return "zh";
    return "en";
}

LineBreaks::Kind kindOf(char code) {
    switch (code) {
        case LINEBREAK_MUSTBREAK: return LineBreaks::Kind::must;
        case LINEBREAK_ALLOWBREAK: return LineBreaks::Kind::may;
        default: return LineBreaks::Kind::never;
    }
}

}  // namespace

LineBreaks::LineBreaks(std::u32string_view text, std::string_view language) {
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);
    if (text.empty()) return;
    std::vector<char> codes(text.size());
    static_assert(sizeof(utf32_t) == sizeof(char32_t));
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), libraryLanguage(language),
                         codes.data());
    kinds_.reserve(codes.size());
    for (char code : codes) kinds_.push_back(kindOf(code));
}

}  // namespace ovandrel
