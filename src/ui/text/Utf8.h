#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ovandrel::utf8text {

/// The code points of `text`; every ill-formed sequence reads as U+FFFD, so no input can stop a label.
std::u32string decode(std::string_view text);

std::string encode(std::u32string_view text);

/// The number of characters as a player counts them: code points, with combining marks counted with their base.
std::size_t characterCount(std::u32string_view text);

/// Where the character that ends at `end` begins; combining marks go with the character before them.
std::size_t previousCharacterStart(std::u32string_view text, std::size_t end);

/// Where the character that begins at `start` ends.
std::size_t nextCharacterEnd(std::u32string_view text, std::size_t start);

/// The longest start of `text` that holds at most `limit` characters.
std::u32string_view firstCharacters(std::u32string_view text, std::size_t limit);

}  // namespace ovandrel::utf8text
