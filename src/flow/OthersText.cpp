/*
 * Decodes UTF-8, counts or cuts by whole characters with the utf8text helpers, and encodes the
 * result again.
 */
#include "flow/OthersText.h"

#include "ui/text/Utf8.h"

namespace ovandrel {

std::size_t OthersText::length(std::string_view text) {
    return utf8text::characterCount(utf8text::decode(text));
}

std::string OthersText::shortened(std::string_view text, std::size_t longest, std::size_t kept) {
    const std::u32string characters = utf8text::decode(text);
    if (utf8text::characterCount(characters) <= longest) return utf8text::encode(characters);
    return utf8text::encode(utf8text::firstCharacters(characters, kept)) + std::string(kEllipsis);
}

std::string OthersText::first(std::string_view text, std::size_t count) {
    return utf8text::encode(utf8text::firstCharacters(utf8text::decode(text), count));
}

std::string OthersText::cut(std::string_view text, std::size_t longest) {
    // The three dots are taken out of the limit: with longest at 10, an 11-character text keeps 7
    // characters plus the dots.
    const std::size_t kept = longest > kEllipsis.size() ? longest - kEllipsis.size() : longest;
    return shortened(text, longest, kept);
}

}  // namespace ovandrel
