#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Surface;
// The font library's own tag, which a forward declaration has to repeat.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace ovandrel {

/// The faces that the interface writes with: the game's rounded face first, and behind it, glyph by glyph, the CJK
/// face of the current language ("jp" takes the Japanese forms, "zh-tw" the Traditional Chinese ones).
/// Faces are found through fontconfig and opened at the exact pixel sizes that the screen needs.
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
    struct File;
    struct Source;
    using SizeKey = std::tuple<int, int, int>;  // source, pixel size, outline

    TTF_Font* font(Face face, int pixelSize, int outline = 0);
    int sourceFor(const std::string& pattern);
    void evictIfFull();

    std::string language_;
    int generation_ = 0;
    std::vector<int> chain_;  // indices into sources_
    std::vector<std::unique_ptr<File>> files_;
    std::vector<std::unique_ptr<Source>> sources_;
    std::map<SizeKey, std::pair<TTF_Font*, std::uint64_t>> fonts_;
    std::uint64_t uses_ = 0;
};

}  // namespace ovandrel
