#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace ovandrel {

/// A text with its colour mark-up read: "[RRGGBB]" starts a colour, "[-]" returns to the one before. Anything
/// else in square brackets, an unclosed bracket and a "[-]" with no colour to end are shown or dropped, never fatal.
struct MarkedText {
    std::u32string characters;
    /// One colour for each character; white where no mark-up applies, so that the label's own colour shows.
    std::vector<Color> colors;

    /// With `markup` false every character shows as it is, in white.
    static MarkedText parse(std::string_view text, bool markup = true);

    /// The text as the player reads it, without mark-up, in UTF-8.
    static std::string plain(std::string_view text);

    /// How many colours the text leaves open at its end.
    static int openColors(std::string_view text);
};

}  // namespace ovandrel
