#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;
// The font library's own tag, which a forward declaration has to repeat.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace ovandrel {

/// The faces that the interface writes with: the game's rounded face first, and behind it, glyph by glyph, the CJK
/// face of the current language ("jp" takes the Japanese forms, "zh-tw" the Traditional Chinese ones).
/// Faces are found through fontconfig and set to the exact pixel sizes that the screen needs.
class FontLibrary {
public:
    /// Position of a face in the chain; 0 is the main face.
    using Face = int;

    struct LineMetrics {
        int ascent = 0;
        int descent = 0;  // below the baseline, positive
        int lineSkip = 0;
    };

    /// The one library of the process. Throws `std::runtime_error` when the main face cannot be found.
    static FontLibrary& shared();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    void setLanguage(std::string_view code);
    const std::string& language() const { return language_; }
    /// Changes whenever the faces behind the main one change, so that labels know to lay their text out again.
    int generation() const { return generation_; }

    std::size_t faceCount() const { return chain_.size(); }
    /// The first face that has the character; the main face when none has it (it then shows its box).
    Face faceFor(char32_t c);
    /// Names the face's font for good: unlike the face's place in the chain, it survives a change of language.
    int fontId(Face face) const { return chain_.at(static_cast<std::size_t>(face)); }

    LineMetrics lineMetrics(Face face, int pixelSize);
    /// How far the pen moves for `c`, kerning against `previous` of the same face included.
    int advance(Face face, int pixelSize, char32_t previous, char32_t c);
    /// How far the glyph reaches left of the pen; 0 for most, negative for a letter such as "j".
    int overhang(Face face, int pixelSize, char32_t c);
    /// The glyph in white on a transparent ground; its top is the face's ascent above the baseline and its left
    /// the pen plus the overhang, widened by `outline` pixels on each side when it is an outline. Null when the
    /// face cannot draw it.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> render(Face face, int pixelSize, int outline, char32_t c);

private:
    struct Source;
    // One open face serves every size and every outline: each opening of a face costs as much memory again, and a
    // CJK face more than 2 MB.
    struct Open {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        int outline = 0;
    };

    /// The face set to `pixelSize` and `outline`.
    TTF_Font* sized(Face face, int pixelSize, int outline = 0);
    /// The face at whatever size and outline it was last set to, opened when it is not yet.
    Open& opened(Face face);
    int sourceFor(const std::string& pattern);

    std::string language_;
    int generation_ = 0;
    std::vector<int> chain_;  // indices into sources_
    std::vector<std::unique_ptr<Source>> sources_;
    std::map<int, Open> fonts_;  // by source
};

}  // namespace ovandrel
