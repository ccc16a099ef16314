/*
 * Keeps its text laid out and draws it glyph by glyph from a shared atlas. A setter that alters
 * the layout calls relayout() at once; stale() catches changes of screen density and fonts, which
 * reach the label through no setter, before the layout is read or drawn. The layout is in pixels
 * with y growing downwards from the text's top left corner, while boxes are in units with y
 * growing upwards; textOrigin() and a division by the scale join the two.
 */
#include "ui/Label.h"

#include "base/Log.h"
#include "engine/Screen.h"
#include "ui/UiCanvas.h"
#include "ui/text/GlyphAtlas.h"
#include "ui/text/MarkedText.h"

namespace ovandrel {

Label::Label() {
    style_.box = size();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    relayout();
}

std::string Label::plainText() const {
    return style_.markup ? MarkedText::plain(text_) : text_;
}

void Label::setFontSize(float units) {
    if (units == style_.fontSize) return;
    style_.fontSize = units;
    relayout();
}

void Label::setOverflow(Overflow overflow) {
    if (overflow == style_.overflow) return;
    style_.overflow = overflow;
    relayout();
}

void Label::setAlignment(TextAlign align) {
    if (align == style_.align) return;
    style_.align = align;
    relayout();
}

void Label::setLineGap(float units) {
    if (units == style_.lineGap) return;
    style_.lineGap = units;
    relayout();
}

void Label::setOutline(float width, Color color) {
    // The colour plays no part in the layout, so it is stored before the early return and shows at
    // the next draw.
    outlineColor_ = color;
    if (width == style_.outline) return;
    style_.outline = width;
    relayout();
}

void Label::setMarkup(bool markup) {
    if (markup == style_.markup) return;
    style_.markup = markup;
    relayout();
}

void Label::resized() {
    // A resize made by relayout() itself is ignored here, or it would start another layout from
    // within the first.
    if (resizing_) return;
    style_.box = size();
    relayout();
}

bool Label::stale() const {
    return dirty_ || laidAtScale_ != Screen::pixelScale() || laidAtFonts_ != FontLibrary::shared().generation();
}

void Label::relayout() {
    FontLibrary& fonts = FontLibrary::shared();
    const float scale = Screen::pixelScale();
    TextStyle style = style_;
    // The zeros go into a copy, so that style_.box keeps the label's real size.
    if (style.overflow == Overflow::resizeFreely) style.box = Vec2(0);
    if (style.overflow == Overflow::resizeHeight) style.box.y = 0;
    layout_ = TextLayout::set(text_, style, scale, fonts);
    laidAtScale_ = scale;
    laidAtFonts_ = fonts.generation();
    dirty_ = false;
    if (style_.overflow == Overflow::shrinkContent) return;
    // The box follows the text; the width stays where the text wraps.
    resizing_ = true;
    setSize(style_.overflow == Overflow::resizeFreely ? layout_.size : Vec2(size().x, layout_.size.y));
    style_.box = size();
    resizing_ = false;
}

const TextLayout& Label::layout() {
    if (stale()) relayout();
    return layout_;
}

Vec2 Label::textOrigin() const {
    const Rect box = localRect();
    // Shrunk text is centred in height: in a box from -50 to 50, a text 40 high starts at y 20.
    // Other text hangs from the top edge.
    const float top = style_.overflow == Overflow::shrinkContent ? box.centre().y + layout_.size.y / 2 : box.max.y;
    const float left = style_.overflow == Overflow::resizeFreely ? box.centre().x - layout_.size.x / 2 : box.min.x;
    return {left, top};
}

Rect Label::caretBox(std::size_t index) {
    // Has to come before textOrigin(), which reads the size of the finished layout.
    const TextLayout& laid = layout();
    const float scale = laid.pixelsPerUnit;
    const Vec2 origin = textOrigin();
    const TextLayout::Caret caret = laid.carets.at(std::min(index, laid.carets.size() - 1));
    const float top = origin.y - laid.lines.at(static_cast<std::size_t>(caret.line)).top / scale;
    const float x = origin.x + caret.x / scale;
    return {{x, top - laid.lineHeight / scale}, {x, top}};
}

void Label::draw(UiCanvas& canvas, const Affine& toInterface) {
    if (stale()) relayout();
    // Remembering the text in warnedAbout_ keeps the warning from being repeated at every draw.
    if (layout_.fontSize() < kSmallestReadableText && warnedAbout_ != text_) {
        logs::warning("text shrunk to {:.0f} units to fit its box: \"{}\"", layout_.fontSize(), plainText());
        warnedAbout_ = text_;
    }
    if (layout_.glyphs.empty()) return;
    const Color tint = finalColor();
    if (tint.a <= 0) return;
    // The outline goes down first, so that the letters lie over it. It takes the label's alpha but
    // no mark-up colours, and so fades together with the letters.
    if (layout_.outline > 0) drawGlyphs(canvas, toInterface, layout_.outline, outlineColor_.withAlpha(tint.a), false);
    drawGlyphs(canvas, toInterface, 0, tint, true);
}

void Label::drawGlyphs(UiCanvas& canvas, const Affine& toInterface, int outline, Color tint, bool useMarkup) {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    FontLibrary& fonts = FontLibrary::shared();
    const float scale = layout_.pixelsPerUnit;
    const float page = static_cast<float>(atlas.pageSize());
    const Vec2 origin = textOrigin();
    if (canvas.pictures()) atlas.drawWith(*canvas.pictures());
    for (const auto& glyph : layout_.glyphs) {
        const GlyphAtlas::Entry& entry = atlas.glyph(fonts, glyph.face, layout_.pixelSize, outline, glyph.character);
        if (entry.page < 0) continue;
        const Picture* picture = canvas.pictures() ? atlas.picture(*canvas.pictures(), entry.page) : nullptr;
        const Vec2 topLeft = glyph.topLeft + entry.offset;
        const Vec2 size = entry.source.size();
        // Turns pixels into units and flips y: at 2 pixels per unit, a glyph 30 pixels high whose
        // top is 6 pixels down reaches from 18 to 3 units below the origin.
        const Rect box{{origin.x + topLeft.x / scale, origin.y - (topLeft.y + size.y) / scale},
                       {origin.x + (topLeft.x + size.x) / scale, origin.y - topLeft.y / scale}};
        canvas.picture(picture ? *picture : Picture{}, corners(toInterface, box), useMarkup ? glyph.color * tint : tint,
                       entry.source.min / page, entry.source.max / page);
    }
}

}  // namespace ovandrel
