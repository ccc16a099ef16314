#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovandrel {

/// Where a text may or must go on to a new line, by the Unicode line-breaking rules and the language's customs.
class LineBreaks {
public:
    enum class Kind : char { must, may, never };

    /// `language` is the game's code ("en", "jp", "zh-tw"). Entry i tells whether a line may end after character i.
    LineBreaks(std::u32string_view text, std::string_view language);

    Kind after(std::size_t index) const { return index < kinds_.size() ? kinds_[index] : Kind::must; }

private:
    std::vector<Kind> kinds_;
};

}  // namespace ovandrel
