/*
 * Converts between UTF-8 and code points, and walks decoded text by character rather than by code
 * point. Counting, stepping and cutting share one test, `continues`, so they agree on where a
 * character begins. Positions are indexes into the decoded text, not byte offsets.
 */
#include "ui/text/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace ovandrel::utf8text {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

// Marks that never stand alone: they belong to the character in front of them.
bool joinsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           (c >= 0x3099 && c <= 0x309A) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0100 && c <= 0xE01EF) ||
           c == kZeroWidthJoiner;
}

// Whether the character at `index` continues the one before it.
bool continues(std::u32string_view text, std::size_t index) {
    if (index == 0) return false;
    // The joiner binds on both sides: base, joiner, base is one character, since index 1 joins
    // back and index 2 follows a joiner.
    return joinsPrevious(text[index]) || text[index - 1] == kZeroWidthJoiner;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    // Must come first: the unchecked conversion below does no validation of its own.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), 0xFFFD);
    std::u32string result;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string encode(std::u32string_view text) {
    std::string result;
    for (char32_t c : text) {
        // Surrogates and values above the last code point have no UTF-8 form, and the unchecked
        // append would not stop them.
        const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::unchecked::append(valid ? c : char32_t{0xFFFD}, std::back_inserter(result));
    }
    return result;
}

std::size_t characterCount(std::u32string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!continues(text, i)) ++count;
    }
    return count;
}

std::size_t previousCharacterStart(std::u32string_view text, std::size_t end) {
    if (end == 0) return 0;
    // An `end` past the text counts as its end. For e, U+0301, x, an `end` of 3 gives 2 and an
    // `end` of 2 gives 0.
    std::size_t start = end > text.size() ? text.size() : end;
    if (start == 0) return 0;
    --start;
    while (start > 0 && continues(text, start)) --start;
    return start;
}

std::size_t nextCharacterEnd(std::u32string_view text, std::size_t start) {
    if (start >= text.size()) return text.size();
    std::size_t end = start + 1;
    while (end < text.size() && continues(text, end)) ++end;
    return end;
}

std::u32string_view firstCharacters(std::u32string_view text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continues(text, i)) continue;
        // Cuts only where the next character would begin, so marks stay with their base: e,
        // U+0301, x with a limit of 1 is cut at 2.
        if (count == limit) return text.substr(0, i);
        ++count;
    }
    return text;
}

}  // namespace ovandrel::utf8text
