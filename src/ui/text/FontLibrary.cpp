#include "ui/text/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "base/Log.h"

namespace ovandrel {
namespace {

constexpr const char* kMainFace = "Quicksand:style=Bold";
constexpr const char* kJapaneseFace = "Noto Sans CJK JP:style=Bold";
constexpr const char* kTraditionalChineseFace = "Noto Sans CJK TC:style=Bold";
// A face opens at this size and is then set to the size that each call asks for.
constexpr int kOpeningSize = 16;

const char* fallbackFaceFor(std::string_view language) {
    return language == "zh-tw" ? kTraditionalChineseFace : kJapaneseFace;
}

struct Match {
    std::string file;
    int index = 0;
};

// Asks fontconfig for the face; a substitute of another family is refused, since it would change the look silently.
Match findFace(const std::string& pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    FcChar8* wantedFamily = nullptr;
    FcPatternGetString(wanted, FC_FAMILY, 0, &wantedFamily);
    Match match;
    bool sameFamily = false;
    if (found) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) match.file = reinterpret_cast<char*>(file);
        FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
        FcChar8* family = nullptr;
        for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
            if (wantedFamily && FcStrCmpIgnoreCase(family, wantedFamily) == 0) sameFamily = true;
        }
        FcPatternDestroy(found);
    }
    FcPatternDestroy(wanted);
    if (match.file.empty() || !sameFamily) throw std::runtime_error("font not installed: " + pattern);
    return match;
}

void freeSurface(SDL_Surface* surface) {
    SDL_FreeSurface(surface);
}

}  // namespace

// A face of a font file. FreeType reads the file as it needs it: a CJK collection is many megabytes, of which a
// game's text touches little.
struct FontLibrary::Source {
    std::string pattern;
    std::string path;
    int index = 0;
};

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (!FcInit()) throw std::runtime_error("fontconfig could not start");
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    setLanguage("en");
}

FontLibrary::~FontLibrary() {
    for (auto& [key, entry] : fonts_) TTF_CloseFont(entry.font);
    FcFini();
}

void FontLibrary::setLanguage(std::string_view code) {
    if (code == language_ && !chain_.empty()) return;
    language_ = code;
    chain_ = {sourceFor(kMainFace)};
    try {
        chain_.push_back(sourceFor(fallbackFaceFor(code)));
    } catch (const std::runtime_error& error) {
        logs::warning("{}; characters outside the main face show as boxes", error.what());
    }
    // A face that the language no longer writes with gives its memory back.
    std::erase_if(fonts_, [this](const auto& entry) {
        if (std::find(chain_.begin(), chain_.end(), entry.first) != chain_.end()) return false;
        TTF_CloseFont(entry.second.font);
        return true;
    });
    ++generation_;
}

int FontLibrary::sourceFor(const std::string& pattern) {
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        if (sources_[i]->pattern == pattern) return static_cast<int>(i);
    }
    const Match match = findFace(pattern);
    if (!std::ifstream(match.file, std::ios::binary)) throw std::runtime_error("font unreadable: " + match.file);
    sources_.push_back(std::make_unique<Source>(Source{pattern, match.file, match.index}));
    return static_cast<int>(sources_.size() - 1);
}

// Text is laid out without an outline and its outline drawn only for glyphs new to the atlas, so the face seldom
// changes between the two.
TTF_Font* FontLibrary::sized(Face face, int pixelSize, int outline) {
    Open& entry = opened(face);
    const int size = std::max(pixelSize, 1);
    if (entry.pixelSize != size) {
        if (TTF_SetFontSize(entry.font, size) != 0)
            throw std::runtime_error(std::string("font size: ") + TTF_GetError());
        entry.pixelSize = size;
    }
    const int stroke = std::max(outline, 0);
    if (entry.outline != stroke) {
        TTF_SetFontOutline(entry.font, stroke);
        entry.outline = stroke;
    }
    return entry.font;
}

FontLibrary::Open& FontLibrary::opened(Face face) {
    const int source = chain_.at(static_cast<std::size_t>(face));
    if (auto found = fonts_.find(source); found != fonts_.end()) return found->second;
    const Source& chosen = *sources_[static_cast<std::size_t>(source)];
    SDL_RWops* file = SDL_RWFromFile(chosen.path.c_str(), "rb");
    TTF_Font* font = file ? TTF_OpenFontIndexRW(file, 1, kOpeningSize, chosen.index) : nullptr;
    if (!font) throw std::runtime_error("font cannot open: " + chosen.path + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return fonts_.emplace(source, Open{font, kOpeningSize, 0}).first->second;
}

// Whether a face has a character does not depend on its size, so the face is asked at whatever size it stands.
FontLibrary::Face FontLibrary::faceFor(char32_t c) {
    if (c < 0x80) return 0;
    for (std::size_t face = 0; face < chain_.size(); ++face) {
        if (TTF_GlyphIsProvided32(opened(static_cast<Face>(face)).font, c)) return static_cast<Face>(face);
    }
    return 0;
}

FontLibrary::LineMetrics FontLibrary::lineMetrics(Face face, int pixelSize) {
    TTF_Font* font = sized(face, pixelSize);
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int FontLibrary::advance(Face face, int pixelSize, char32_t previous, char32_t c) {
    TTF_Font* font = sized(face, pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    if (previous != 0) advance += TTF_GetFontKerningSizeGlyphs32(font, previous, c);
    return advance;
}

int FontLibrary::overhang(Face face, int pixelSize, char32_t c) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(sized(face, pixelSize), c, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return std::min(minX, 0);
}

std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> FontLibrary::render(Face face, int pixelSize, int outline,
                                                                         char32_t c) {
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(sized(face, pixelSize, outline), c, SDL_Color{255, 255, 255, 255});
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    return {surface, freeSurface};
}

}  // namespace ovandrel
