#pragma once

#include <string>
#include <utility>

#include "ui/Widget.h"
#include "ui/text/TextLayout.h"

namespace ovandrel {

/// A line or a paragraph of text in the game's faces. It honours colour mark-up, wraps by the line-breaking rules
/// of the current language, shrinks to fit its box or grows with its text, and is never cut. Its text is laid out
/// again only when the text, the style, the screen's density or the language's faces change.
class Label : public Widget {
public:
    /// The warm brown of every outline in the game.
    static constexpr Color kOutlineBrown = Color::rgb(0x5B3A29);

    Label();

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// The text as the player reads it, without mark-up.
    std::string plainText() const;

    float fontSize() const { return style_.fontSize; }
    void setFontSize(float units);
    Overflow overflow() const { return style_.overflow; }
    void setOverflow(Overflow overflow);
    void setAlignment(TextAlign align);
    void setLineGap(float units);
    /// An outline of `width` units round every letter; 0 takes it away.
    void setOutline(float width, Color color = kOutlineBrown);
    /// Off, square brackets show as typed; a player's own text needs that.
    void setMarkup(bool markup);

    /// The layout as it is drawn, brought up to date first.
    const TextLayout& layout();
    /// The size of the letters as drawn, after any shrinking.
    float shownFontSize() { return layout().fontSize(); }
    /// Where a caret before the character of that index (counted without mark-up) stands, in own units: a box
    /// without width, one line high. Past the end it stands at the end.
    Rect caretBox(std::size_t index);

    void draw(UiCanvas& canvas, const Affine& toInterface) override;

protected:
    void resized() override;

private:
    void relayout();
    bool stale() const;
    Vec2 textOrigin() const;
    void drawGlyphs(UiCanvas& canvas, const Affine& toInterface, int outline, Color tint, bool useMarkup);

    std::string text_;
    TextStyle style_;
    Color outlineColor_ = kOutlineBrown;
    TextLayout layout_;
    bool dirty_ = true;
    float laidAtScale_ = 0;
    int laidAtFonts_ = -1;
    bool resizing_ = false;
    std::string warnedAbout_;
};

/// Writes `text` on the label behind `label`, if it still lives.
inline void setText(const Handle<Label>& label, std::string text) {
    if (Label* each = label.get()) each->setText(std::move(text));
}

}  // namespace ovandrel
