#pragma once

#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "ui/text/FontLibrary.h"

namespace ovandrel {

/// How a label deals with text that is larger than its box. None of them cuts the text.
enum class Overflow {
    resizeFreely,   ///< one line a paragraph; the box takes the size of the text
    resizeHeight,   ///< wraps at the box's width; the box grows downwards
    shrinkContent,  ///< wraps at the box's width and shrinks the letters until the text fits the box
};

/// Where each line stands across the box.
enum class TextAlign { left, centre, right };

/// How a text is set: its size, spacing, outline, alignment, and the box it must keep to.
struct TextStyle {
    float fontSize = 28;  ///< units
    float lineGap = 0;    ///< units added between lines
    float outline = 0;    ///< units; 0 for none
    TextAlign align = TextAlign::centre;
    Overflow overflow = Overflow::shrinkContent;
    Vec2 box{0};         ///< units; the width counts for wrapping and shrinking, the height for shrinking
    bool markup = true;  ///< false shows square brackets as they are, as a player's own text needs

    bool operator==(const TextStyle&) const = default;
};

/// A text set into lines at one pixel size. Positions are in pixels from the top left of the text, y downwards.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        FontLibrary::Face face = 0;
        Vec2 topLeft{0};  ///< where the glyph's picture goes: the pen at the line's top
        Color color = kWhite;
        int line = 0;
        std::size_t index = 0;  ///< of the character in the text without its mark-up
    };
    struct Line {
        float width = 0;  ///< pixels, trailing spaces left out
        float top = 0;    ///< pixels
    };

    /// Where a caret stands before a character: its pen on its line, in pixels.
    struct Caret {
        float x = 0;
        int line = 0;
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    /// One for each character without mark-up, and one more for the end of the text.
    std::vector<Caret> carets;
    float lineHeight = 0;  ///< pixels from one line's top to the next
    int pixelSize = 0;
    int outline = 0;  ///< pixels
    float pixelsPerUnit = 1;
    Vec2 size{0};  ///< units: the text's extent, the box's width where it wraps
    bool brokeInsideWord = false;

    float fontSize() const { return static_cast<float>(pixelSize) / pixelsPerUnit; }

    /// Sets `text` (UTF-8 with colour mark-up) in `fonts`' faces for a screen of `pixelsPerUnit`.
    static TextLayout set(std::string_view text, const TextStyle& style, float pixelsPerUnit, FontLibrary& fonts);
};

/// The smallest size at which interface text stays readable; shrinking below it is a fault of the panel's layout.
constexpr float kSmallestReadableText = 22;

}  // namespace ovandrel
