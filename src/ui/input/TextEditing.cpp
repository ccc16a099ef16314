/*
 * Edits text held as UTF-8 by decoding it to code points, changing those and encoding the result
 * again. The stored caret is an index in code points, while the limit and the reported caret count
 * whole characters, which may span several code points. An unfinished composition stays apart from
 * the text and is merged in only for display.
 */
#include "ui/input/TextEditing.h"

#include "ui/text/Utf8.h"

namespace ovandrel {
namespace {

// Keeps what a box can hold: control characters go, line breaks become spaces on a single line.
std::u32string cleaned(std::u32string_view typed, bool multiline) {
    std::u32string result;
    for (char32_t c : typed) {
        // Dropping the carriage return makes "\r\n" a single break, so "a\r\nb" becomes "a b" on a
        // single line, with one space.
        if (c == '\r') continue;
        if (c == '\n' || c == '\t') {
            result.push_back(multiline && c == '\n' ? c : U' ');
        } else if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) {
            result.push_back(c);
        }
    }
    return result;
}

}  // namespace

std::u32string TextEditing::characters() const {
    return utf8text::decode(text_);
}

void TextEditing::store(const std::u32string& characters, std::size_t caret) {
    text_ = utf8text::encode(characters);
    // The caret may equal the size, which puts it after the last code point.
    caret_ = caret > characters.size() ? characters.size() : caret;
}

void TextEditing::setText(std::string_view text) {
    std::u32string value = cleaned(utf8text::decode(text), multiline_);
    if (limit_ > 0) value = std::u32string(utf8text::firstCharacters(value, limit_));
    composition_.clear();
    store(value, value.size());
}

std::string TextEditing::shown() const {
    if (composition_.empty()) return text_;
    std::u32string value = characters();
    // With "abcd", the caret at 2 and "xy" being composed, this shows "abxycd" and caret() gives
    // 4.
    value.insert(caret_, utf8text::decode(composition_));
    return utf8text::encode(value);
}

std::size_t TextEditing::caret() const {
    const std::u32string value = characters();
    return utf8text::characterCount(std::u32string_view(value).substr(0, caret_)) +
           utf8text::characterCount(utf8text::decode(composition_));
}

std::size_t TextEditing::length() const {
    return utf8text::characterCount(characters());
}

bool TextEditing::insert(std::string_view typed) {
    // Committed text takes the place of the composition, which ends even if nothing is left to
    // insert.
    composition_.clear();
    std::u32string added = cleaned(utf8text::decode(typed), multiline_);
    std::u32string value = characters();
    if (limit_ > 0) {
        const std::size_t used = utf8text::characterCount(value);
        // With a limit of 10 and 8 used, 2 characters fit. The comparison comes first because the
        // unsigned subtraction would wrap if the text were over the limit.
        added = std::u32string(utf8text::firstCharacters(added, used >= limit_ ? 0 : limit_ - used));
    }
    if (added.empty()) return false;
    value.insert(caret_, added);
    store(value, caret_ + added.size());
    return true;
}

void TextEditing::compose(std::string_view composition) {
    // Cleaned as a single line even in a multiline box, and not held to the limit until it is
    // inserted.
    composition_ = utf8text::encode(cleaned(utf8text::decode(composition), false));
}

bool TextEditing::backspace() {
    if (caret_ == 0) return false;
    std::u32string value = characters();
    // One character may be several code points; all of them go, and the caret lands where they
    // began.
    const std::size_t start = utf8text::previousCharacterStart(value, caret_);
    value.erase(start, caret_ - start);
    store(value, start);
    return true;
}

bool TextEditing::deleteForward() {
    std::u32string value = characters();
    if (caret_ >= value.size()) return false;
    const std::size_t end = utf8text::nextCharacterEnd(value, caret_);
    value.erase(caret_, end - caret_);
    store(value, caret_);
    return true;
}

void TextEditing::moveCaret(int characters) {
    const std::u32string value = this->characters();
    // Each pass steps over one whole character and stops at the text's edge, so -3 with one
    // character before the caret ends at 0.
    for (; characters < 0 && caret_ > 0; ++characters) caret_ = utf8text::previousCharacterStart(value, caret_);
    for (; characters > 0 && caret_ < value.size(); --characters) caret_ = utf8text::nextCharacterEnd(value, caret_);
}

void TextEditing::caretHome() {
    caret_ = 0;
}

void TextEditing::caretEnd() {
    caret_ = characters().size();
}

}  // namespace ovandrel
