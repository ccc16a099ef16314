/*
 * Sets a text by trying it at pixel sizes. What does not depend on the size is gathered once in a
 * `Source`; a `Setter` then measures, breaks and places the whole text at one size, and
 * `largestFitting` searches for the largest size that fits the box. When that search had to end a
 * line between the letters of a word, `set` runs a second one that keeps words whole, and chooses
 * between the two results.
 */
#include "ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "ui/text/LineBreaks.h"
#include "ui/text/MarkedText.h"

namespace ovandrel {
namespace {

bool isNewline(char32_t c) {
    return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029 || c == 0x85;
}

// These take up width and a caret but get no glyph, and they may hang over the right edge of the
// box without starting a new line.
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

// Everything about a text that does not depend on the pixel size.
struct Source {
    MarkedText marked;
    LineBreaks breaks;
    // One for each character, with the same index as `marked.characters`; `usesFace` is indexed by
    // face instead.
    std::vector<FontLibrary::Face> faces;
    std::vector<bool> usesFace;
};

// Whether a line may end between two letters of a Chinese or Japanese word, as a paragraph does, or only where
// a word ends, as a short name should.
enum class Words { mayPart, keepWhole };

struct Attempt {
    TextLayout layout;
    bool fits = false;
    bool partedWord = false;  ///< a line ended between two letters of a Chinese or Japanese word
    bool wrapped = false;     ///< a line ended where the text has no line break
};

// Keeps references to the source and the style, so both must outlive it. `at` resets the results
// and can be called again for another size; its steps run in order, as `place` needs the metrics,
// the advances and the line ranges.
class Setter {
public:
    Setter(const Source& source, const TextStyle& style, float pixelsPerUnit, FontLibrary& fonts)
        : source_(source), style_(style), scale_(pixelsPerUnit), fonts_(fonts) {}

    Attempt at(int pixelSize, Words words) {
        layout_ = TextLayout{};
        partedWord_ = false;
        wrapped_ = false;
        layout_.pixelSize = pixelSize;
        layout_.pixelsPerUnit = scale_;
        // A wanted outline is kept at 1 pixel or more: 0.5 units at 0.8 pixels a unit is 0.4,
        // which would round to none.
        layout_.outline = style_.outline > 0 ? std::max(1, static_cast<int>(std::lround(style_.outline * scale_))) : 0;
        measureLines(pixelSize);
        const bool wraps = style_.overflow != Overflow::resizeFreely && style_.box.x > 0;
        const float limit = wraps ? style_.box.x * scale_ : INFINITY;
        const auto& chars = source_.marked.characters;
        advances_.assign(chars.size(), 0);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            // Kerning needs two glyphs of one face on one line; otherwise 0 is passed as the
            // previous character.
            const bool sameFace = i > 0 && source_.faces[i - 1] == source_.faces[i] && !isNewline(chars[i - 1]);
            advances_[i] = isNewline(chars[i])
                               ? 0
                               : static_cast<float>(fonts_.advance(source_.faces[i], pixelSize,
                                                                   sameFace ? chars[i - 1] : 0, chars[i]));
        }
        breakLines(limit, words);
        place();
        return {layout_, fitsBox(), partedWord_, wrapped_};
    }

private:
    // Takes the largest metrics among the faces in use, so that lines stand evenly whichever faces
    // they hold.
    void measureLines(int pixelSize) {
        ascent_ = 0;
        descent_ = 0;
        lineSkip_ = 0;
        for (std::size_t face = 0; face < source_.usesFace.size(); ++face) {
            if (!source_.usesFace[face]) continue;
            const auto metrics = fonts_.lineMetrics(static_cast<FontLibrary::Face>(face), pixelSize);
            ascent_ = std::max(ascent_, metrics.ascent);
            descent_ = std::max(descent_, metrics.descent);
            lineSkip_ = std::max(lineSkip_, metrics.lineSkip);
        }
        lineSkip_ += static_cast<int>(std::lround(style_.lineGap * scale_));
    }

    // Greedy filling: each line takes what fits and ends at the last place where the rules let it end.
    void breakLines(float limit, Words words) {
        const auto& chars = source_.marked.characters;
        ranges_.clear();
        std::size_t start = 0;
        std::size_t lastBreak = 0;  // a line may end after lastBreak - 1
        bool lastBreakPartsWord = false;
        float width = 0;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            if (isNewline(chars[i])) {
                ranges_.push_back({start, i});
                start = i + 1;
                lastBreak = start;
                width = 0;
                continue;
            }
            // `i > start` gives a line at least one character, so a letter wider than the box
            // cannot hold up the loop.
            if (!isSpace(chars[i]) && width + advances_[i] > limit && i > start) {
                // With no break on this line the word is cut here. If the next line would then
                // begin with a closing mark or a small kana, the cut moves back, so that the
                // letter before goes along with it.
                std::size_t end = lastBreak > start ? lastBreak : i;
                if (end == i && lastBreak <= start) {
                    layout_.brokeInsideWord = true;
                    while (end > start + 1 && LineBreaks::keepsToTheOneBefore(chars[end])) --end;
                }
                if (lastBreak > start && lastBreakPartsWord) partedWord_ = true;
                wrapped_ = true;
                ranges_.push_back({start, end});
                start = end;
                lastBreak = start;
                width = 0;
                for (std::size_t j = start; j < i; ++j) width += advances_[j];
            }
            width += advances_[i];
            const LineBreaks::Kind kind = source_.breaks.after(i);
            if (kind == LineBreaks::Kind::never) continue;
            if (kind == LineBreaks::Kind::betweenLetters && words == Words::keepWhole) continue;
            lastBreak = i + 1;
            lastBreakPartsWord = kind == LineBreaks::Kind::betweenLetters;
        }
        // Added even when empty: an empty text has one line, and "a\n" has two.
        ranges_.push_back({start, chars.size()});
    }

    // Runs over the lines twice, because without wrapping the widest line serves as the box in
    // which the others are aligned.
    void place() {
        const auto& chars = source_.marked.characters;
        float widest = 0;
        for (std::size_t line = 0; line < ranges_.size(); ++line) {
            const auto [begin, end] = ranges_[line];
            std::size_t visibleEnd = end;
            while (visibleEnd > begin && (isSpace(chars[visibleEnd - 1]) || isNewline(chars[visibleEnd - 1]))) {
                --visibleEnd;
            }
            float width = 0;
            for (std::size_t i = begin; i < visibleEnd; ++i) width += advances_[i];
            widest = std::max(widest, width);
            layout_.lines.push_back({width, static_cast<float>(line) * static_cast<float>(lineSkip_)});
        }
        const bool wraps = style_.overflow != Overflow::resizeFreely && style_.box.x > 0;
        const float boxWidth = wraps ? style_.box.x * scale_ : widest;
        const float factor = style_.align == TextAlign::left ? 0 : (style_.align == TextAlign::centre ? 0.5f : 1);
        layout_.carets.assign(chars.size() + 1, {});
        layout_.lineHeight = static_cast<float>(lineSkip_);
        for (std::size_t line = 0; line < ranges_.size(); ++line) {
            const auto [begin, end] = ranges_[line];
            // A whole start and whole advances keep the pen on whole pixels: a line of 60 centred
            // in 101 starts at 21, not 20.5.
            float pen = std::round((boxWidth - layout_.lines[line].width) * factor);
            for (std::size_t i = begin; i <= end && i <= chars.size(); ++i) {
                // At a wrap, the caret at `end` belongs to the start of the next line. At a
                // newline or the end of the text it stands here, behind the last character.
                if (i == end && end < chars.size() && !isNewline(chars[end])) break;
                layout_.carets[i] = {pen, static_cast<int>(line)};
                if (i == end) break;
                if (isNewline(chars[i])) continue;
                const FontLibrary::Face face = source_.faces[i];
                // Brings the faces to one baseline: with a line ascent of 30, a face whose ascent
                // is 26 is set 4 pixels lower.
                const float raise = static_cast<float>(ascent_ - fonts_.lineMetrics(face, layout_.pixelSize).ascent);
                if (!isSpace(chars[i])) {
                    layout_.glyphs.push_back({chars[i], face, Vec2(pen, layout_.lines[line].top + raise),
                                              source_.marked.colors[i], static_cast<int>(line), i});
                }
                pen += advances_[i];
            }
        }
        const float lines = static_cast<float>(ranges_.size());
        // The last line counts its ascent and descent instead of the skip: three lines with skip
        // 40, ascent 30 and descent 8 make 118.
        const float height = (lines - 1) * static_cast<float>(lineSkip_) + static_cast<float>(ascent_ + descent_);
        layout_.size = Vec2(boxWidth, height) / scale_;
    }

    // Modes that do not shrink fit at once, which ends the search at the wanted size. A cut word
    // counts as not fitting, so the text shrinks until its words fit the width. The height has
    // half a pixel of tolerance, and a box height of 0 sets no limit.
    bool fitsBox() const {
        if (style_.overflow != Overflow::shrinkContent) return true;
        if (layout_.brokeInsideWord) return false;
        return style_.box.y <= 0 || layout_.size.y <= style_.box.y + 0.5f / scale_;
    }

    const Source& source_;
    const TextStyle& style_;
    float scale_;
    FontLibrary& fonts_;
    TextLayout layout_;
    std::vector<float> advances_;
    std::vector<std::pair<std::size_t, std::size_t>> ranges_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineSkip_ = 0;
    bool partedWord_ = false;
    bool wrapped_ = false;
};

// The largest size from `wanted` down to `smallest` at which the text fits its box; the smallest size when
// nothing fits.
Attempt largestFitting(Setter& setter, int wanted, int smallest, Words words) {
    Attempt attempt = setter.at(wanted, words);
    if (attempt.fits || wanted <= smallest) return attempt;
    int low = smallest;
    int high = wanted - 1;
    Attempt best = setter.at(low, words);
    while (low < high) {
        // Rounded up so that the range shrinks: with low 14 and high 15, rounding down would try
        // 14 again and again.
        const int middle = (low + high + 1) / 2;
        Attempt tried = setter.at(middle, words);
        if (tried.fits) {
            low = middle;
            best = std::move(tried);
        } else {
            high = middle - 1;
        }
    }
    if (best.layout.pixelSize != low) best = setter.at(low, words);
    return best;
}

}  // namespace

TextLayout TextLayout::set(std::string_view text, const TextStyle& style, float pixelsPerUnit, FontLibrary& fonts) {
    Source source{MarkedText::parse(text, style.markup), LineBreaks({}, fonts.language()), {}, {}};
    source.breaks = LineBreaks(source.marked.characters, fonts.language());
    source.usesFace.assign(fonts.faceCount(), false);
    // The main face counts even when no character uses it, so an empty text still has a line
    // height.
    source.usesFace[0] = true;
    for (char32_t c : source.marked.characters) {
        source.faces.push_back(fonts.faceFor(c));
        source.usesFace[static_cast<std::size_t>(source.faces.back())] = true;
    }
    Setter setter(source, style, pixelsPerUnit, fonts);
    const int wanted = std::max(1, static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)));
    // Text is never cut: the smallest size is taken when nothing fits.
    Attempt flowing = largestFitting(setter, wanted, 1, Words::mayPart);
    if (style.overflow != Overflow::shrinkContent || !flowing.partedWord) return flowing.layout;
    // A name split between the letters of a word reads wrongly: it rather goes on to a new line where a word ends,
    // at the same size and in no more lines; a short name rather shrinks to one line, as far as the smallest
    // readable size.
    const int readable = static_cast<int>(std::lround(kSmallestReadableText * pixelsPerUnit));
    // At 0.5 pixels a unit the readable size is 11, so a text of 28 units is tried from 14 down to
    // 11. A text that is already smaller is tried at its own size alone.
    Attempt whole = largestFitting(setter, wanted, std::min(wanted, readable), Words::keepWhole);
    const bool sameSize = whole.layout.pixelSize >= flowing.layout.pixelSize;
    const bool noLonger = whole.layout.lines.size() <= flowing.layout.lines.size();
    // If the flowing text takes two lines at 28 and the whole words fit one line at 24, the whole
    // words win; if they still wrap at 24, the flowing text stays.
    return whole.fits && noLonger && (sameSize || !whole.wrapped) ? whole.layout : flowing.layout;
}

}  // namespace ovandrel
