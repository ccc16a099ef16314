#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ovandrel {

/// Text that other people wrote (names, mail, chat), made fit for a box of the interface: counted and cut by
/// characters as the player sees them, never inside one, however long or odd the text is.
class OthersText {
public:
    static constexpr std::string_view kEllipsis = "...";

    /// `text` when it has at most `longest` characters; else its first `kept` characters and "...".
    static std::string shortened(std::string_view text, std::size_t longest, std::size_t kept);
    /// At most `longest` characters of `text`, the end marked by "..." when something was cut.
    static std::string cut(std::string_view text, std::size_t longest);
    /// The first `count` characters of `text`.
    static std::string first(std::string_view text, std::size_t count);
    static std::size_t length(std::string_view text);
};

}  // namespace ovandrel
