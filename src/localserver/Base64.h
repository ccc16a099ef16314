#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard base64 with "=" padding and no line breaks, as every line of the protocol carries it.
namespace ovandrel::base64 {

std::string encode(std::string_view bytes);
/// White space is skipped; nothing when the text is not base64.
std::optional<std::string> decode(std::string_view text);

}  // namespace ovandrel::base64
