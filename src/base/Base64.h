#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 of the standard alphabet with "=" padding and no line breaks, as keys, ciphers and the wire use it.
namespace ovandrel::Base64 {

std::string encode(std::string_view bytes);
/// Blanks and line breaks anywhere are skipped. Nothing when a character lies outside the alphabet, the length is
/// not a multiple of four, or the padding is misplaced.
std::optional<std::string> decode(std::string_view text);

}  // namespace ovandrel::Base64
