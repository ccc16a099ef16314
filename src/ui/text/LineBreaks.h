#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovandrel {

/// Where a text may or must go on to a new line, by the Unicode line-breaking rules and the language's customs.
/// Japanese keeps its strict rules: no small kana or long-vowel mark starts a line, and a katakana word stays whole.
class LineBreaks {
public:
    /// `betweenLetters` is a place inside a run of Chinese or Japanese letters: a paragraph flows on there, but a
    /// short name would be broken inside a word.
    enum class Kind : char { must, may, betweenLetters, never };

    /// `language` is the game's code ("en", "jp", "zh-tw"). Entry i tells whether a line may end after character i.
    LineBreaks(std::u32string_view text, std::string_view language);

    Kind after(std::size_t index) const { return index < kinds_.size() ? kinds_[index] : Kind::must; }

    /// Whether `c` keeps to the character before it even where a word too wide for its line must be parted: a
    /// small kana, a long-vowel mark, a closing mark or a stop.
    static bool keepsToTheOneBefore(char32_t c);

private:
    std::vector<Kind> kinds_;
};

}  // namespace ovandrel
