#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ovandrel {

/// The text of an input box while the player edits it: typing, pasting, an input method's unfinished composition,
/// a caret that moves and deletes by whole characters, and a limit counted in characters.
class TextEditing {
public:
    /// `limit` 0 means no limit. A single-line text turns line breaks and tabs into spaces.
    explicit TextEditing(std::size_t limit = 0, bool multiline = false) : limit_(limit), multiline_(multiline) {}

    /// The committed text, in UTF-8.
    const std::string& text() const { return text_; }
    /// Replaces the text, cut to the limit, and puts the caret at its end. Ends any composition.
    void setText(std::string_view text);

    /// What the box shows: the text with the composition at the caret.
    std::string shown() const;
    /// The caret in characters from the start of what the box shows.
    std::size_t caret() const;
    const std::string& composition() const { return composition_; }

    /// Typed or pasted text, put in at the caret; what goes past the limit is dropped, whole characters at a time.
    /// Returns whether the text changed.
    bool insert(std::string_view typed);
    /// The input method's unfinished text; empty when it is finished or abandoned.
    void compose(std::string_view composition);
    bool backspace();
    bool deleteForward();
    void moveCaret(int characters);
    void caretHome();
    void caretEnd();

    std::size_t limit() const { return limit_; }
    std::size_t length() const;

private:
    std::u32string characters() const;
    void store(const std::u32string& characters, std::size_t caret);

    std::size_t limit_;
    bool multiline_;
    std::string text_;
    std::size_t caret_ = 0;  // code points
    std::string composition_;
};

}  // namespace ovandrel
