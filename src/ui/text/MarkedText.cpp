/*
 * Reads colour tags in one pass over the decoded characters, with a stack of the colours that are
 * open. `parse` and `openColors` share `walk`, so they agree on what counts as a tag; brackets
 * that form no tag go through as ordinary characters.
 */
#include "ui/text/MarkedText.h"

#include <optional>

#include "ui/text/Utf8.h"

namespace ovandrel {
namespace {

constexpr std::size_t kColorTagLength = 8;  // "[RRGGBB]"
constexpr std::u32string_view kEndTag = U"[-]";

std::optional<int> hexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return std::nullopt;
}

// The colour of a whole tag at `at`, which must not lie past the end, as the subtraction is
// unsigned. The length is tested first, so the indexing after it stays inside the text. "[FF8000]"
// gives 0xFF8000; "[FF80]" gives nothing.
std::optional<Color> colorTagAt(std::u32string_view text, std::size_t at) {
    if (text.size() - at < kColorTagLength || text[at] != '[' || text[at + kColorTagLength - 1] != ']') {
        return std::nullopt;
    }
    std::uint32_t hex = 0;
    for (std::size_t i = 1; i < kColorTagLength - 1; ++i) {
        const auto digit = hexDigit(text[at + i]);
        if (!digit) return std::nullopt;
        hex = hex << 4 | static_cast<std::uint32_t>(*digit);
    }
    return Color::rgb(hex);
}

}  // namespace

namespace {

// Calls `character` for each shown character with its colour, and returns the colours left open.
template <class Each>
std::size_t walk(std::u32string_view view, Each character) {
    // White at the bottom is not popped, so `back()` has a colour even after a stray "[-]".
    std::vector<Color> stack{kWhite};
    for (std::size_t i = 0; i < view.size();) {
        if (const auto color = colorTagAt(view, i)) {
            stack.push_back(*color);
            i += kColorTagLength;
        } else if (view.substr(i, kEndTag.size()) == kEndTag) {
            if (stack.size() > 1) stack.pop_back();
            i += kEndTag.size();
        } else {
            character(view[i], stack.back());
            ++i;
        }
    }
    // The white at the bottom is not counted: "[FF0000]a[00FF00]b[-]" leaves 1.
    return stack.size() - 1;
}

}  // namespace

MarkedText MarkedText::parse(std::string_view text, bool markup) {
    const std::u32string source = utf8text::decode(text);
    const std::u32string_view view = source;
    MarkedText result;
    if (!markup) {
        result.characters = source;
        result.colors.assign(source.size(), kWhite);
        return result;
    }
    result.characters.reserve(source.size());
    result.colors.reserve(source.size());
    // Both are appended together, which keeps one colour for each character.
    walk(view, [&](char32_t c, Color color) {
        result.characters.push_back(c);
        result.colors.push_back(color);
    });
    return result;
}

std::string MarkedText::plain(std::string_view text) {
    return utf8text::encode(parse(text).characters);
}

int MarkedText::openColors(std::string_view text) {
    return static_cast<int>(walk(utf8text::decode(text), [](char32_t, Color) {}));
}

}  // namespace ovandrel
