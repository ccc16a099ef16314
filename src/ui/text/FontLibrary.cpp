#include "ui/text/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "base/Log.h"

namespace ovandrel {
namespace {

constexpr const char* kMainFace = "Quicksand:style=Bold";
constexpr const char* kJapaneseFace = "Noto Sans CJK JP:style=Bold";
constexpr const char* kTraditionalChineseFace = "Noto Sans CJK TC:style=Bold";
constexpr std::size_t kMostOpenFonts = 48;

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

// A font file read once; every size of every face in it is opened from these bytes.
struct FontLibrary::File {
    std::string path;
    std::vector<char> bytes;
};

struct FontLibrary::Source {
    std::string pattern;
    File* file = nullptr;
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
    for (auto& [key, entry] : fonts_) TTF_CloseFont(entry.first);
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
    ++generation_;
}

int FontLibrary::sourceFor(const std::string& pattern) {
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        if (sources_[i]->pattern == pattern) return static_cast<int>(i);
    }
    const Match match = findFace(pattern);
    auto file = std::find_if(files_.begin(), files_.end(), [&](auto& each) { return each->path == match.file; });
    if (file == files_.end()) {
        std::ifstream stream(match.file, std::ios::binary);
        auto loaded = std::make_unique<File>();
        loaded->path = match.file;
        loaded->bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        if (!stream.good() && !stream.eof()) throw std::runtime_error("font unreadable: " + match.file);
        files_.push_back(std::move(loaded));
        file = std::prev(files_.end());
    }
    sources_.push_back(std::make_unique<Source>(Source{pattern, file->get(), match.index}));
    return static_cast<int>(sources_.size() - 1);
}

TTF_Font* FontLibrary::font(Face face, int pixelSize, int outline) {
    const int source = chain_.at(static_cast<std::size_t>(face));
    const SizeKey key{source, std::max(pixelSize, 1), std::max(outline, 0)};
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        found->second.second = ++uses_;
        return found->second.first;
    }
    evictIfFull();
    const File& file = *sources_[static_cast<std::size_t>(source)]->file;
    SDL_RWops* bytes = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    TTF_Font* opened =
        TTF_OpenFontIndexRW(bytes, 1, std::get<1>(key), sources_[static_cast<std::size_t>(source)]->index);
    if (!opened) throw std::runtime_error("font cannot open: " + file.path + ": " + TTF_GetError());
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    if (std::get<2>(key) > 0) TTF_SetFontOutline(opened, std::get<2>(key));
    fonts_.emplace(key, std::pair{opened, ++uses_});
    return opened;
}

void FontLibrary::evictIfFull() {
    if (fonts_.size() < kMostOpenFonts) return;
    auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                   [](auto& a, auto& b) { return a.second.second < b.second.second; });
    TTF_CloseFont(oldest->second.first);
    fonts_.erase(oldest);
}

FontLibrary::Face FontLibrary::faceFor(char32_t c) {
    if (c < 0x80) return 0;
    for (std::size_t face = 0; face < chain_.size(); ++face) {
        if (TTF_GlyphIsProvided32(font(static_cast<Face>(face), 16), c)) return static_cast<Face>(face);
    }
    return 0;
}

FontLibrary::LineMetrics FontLibrary::lineMetrics(Face face, int pixelSize) {
    TTF_Font* opened = font(face, pixelSize);
    return {TTF_FontAscent(opened), -TTF_FontDescent(opened), TTF_FontLineSkip(opened)};
}

int FontLibrary::advance(Face face, int pixelSize, char32_t previous, char32_t c) {
    TTF_Font* opened = font(face, pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(opened, c, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    if (previous != 0) advance += TTF_GetFontKerningSizeGlyphs32(opened, previous, c);
    return advance;
}

int FontLibrary::overhang(Face face, int pixelSize, char32_t c) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font(face, pixelSize), c, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return std::min(minX, 0);
}

std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> FontLibrary::render(Face face, int pixelSize, int outline,
                                                                         char32_t c) {
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font(face, pixelSize, outline), c, SDL_Color{255, 255, 255, 255});
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    return {surface, freeSurface};
}

}  // namespace ovandrel
