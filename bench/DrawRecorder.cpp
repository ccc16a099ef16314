/*
 * Stands between the game and a handful of SDL's drawing functions, passing each call on to SDL
 * and, while recording, keeping a copy of it. The __wrap_ functions at the end turn a call into a
 * value of the Call variant, with the colour or blend state that it depends on, and hand it to the
 * one shared recorder. draw() turns such a value back into SDL calls, for replay() and for the
 * timing in costliest(). Textures are kept as bare pointers, so a recording is usable only while
 * the renderer and its textures live.
 */
#include "DrawRecorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstddef>

// The real SDL functions behind the wrapped names.
extern "C" {
// The linker's --wrap sends calls of the plain names to the __wrap_ functions and resolves these
// names to SDL's own. draw() uses them so that a replay is not recorded in turn, which would grow
// the list while it is being walked.
int __real_SDL_RenderGeometryRaw(SDL_Renderer*, SDL_Texture*, const float*, int, const SDL_Color*, int, const float*,
                                 int, int, const void*, int, int);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_RenderFillRectF(SDL_Renderer*, const SDL_FRect*);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
}

namespace ovandrel::bench {
namespace {

constexpr int kCornersOfTwoTriangles = 6;
constexpr Uint8 kOpaque = 255;

// Finds an element in an array whose elements lie `stride` bytes apart, as in interleaved
// vertices: with a stride of 20, index 3 is read at byte 60. The caller vouches for the type and
// the range.
template <class T>
const T& at(const void* base, int stride, int index) {
    return *reinterpret_cast<const T*>(static_cast<const std::byte*>(base) +
                                       static_cast<std::ptrdiff_t>(stride) * index);
}

// SDL takes indices of one, two or four bytes; each is widened to int, so the kept geometry has a
// single format. A size other than 1 or 2 is read as int.
int indexAt(const void* indices, int size, int i) {
    if (size == 1) return static_cast<const Uint8*>(indices)[i];
    if (size == 2) return static_cast<const Uint16*>(indices)[i];
    return static_cast<const int*>(indices)[i];
}

}  // namespace

// The wrappers are plain C functions with no object passed to them, so they reach the recorder
// through this one instance.
DrawRecorder& DrawRecorder::instance() {
    static DrawRecorder recorder;
    return recorder;
}

void DrawRecorder::start() {
    calls_.clear();
    recording_ = true;
}

void DrawRecorder::keep(SDL_Renderer* renderer, Call call) {
    // The latest renderer is remembered so that a benchmark can replay on it without asking the
    // game for it.
    renderer_ = renderer;
    calls_.push_back(std::move(call));
}

// Geometry counts one quad for every six indices, so 24 indices make 4, and a copy or a fill
// counts as one. Clears and clips add nothing.
std::size_t DrawRecorder::quads() const {
    std::size_t count = 0;
    for (const Call& call : calls_) {
        if (const auto* geometry = std::get_if<Geometry>(&call))
            count += geometry->indices.size() / kCornersOfTwoTriangles;
        if (std::holds_alternative<Copy>(call) || std::holds_alternative<Fill>(call)) ++count;
    }
    return count;
}

// The order of the calls is kept, because a clip holds for what follows it and later quads lie
// over earlier ones.
void DrawRecorder::replay(SDL_Renderer* renderer) const {
    for (const Call& call : calls_) draw(renderer, call);
    SDL_RenderPresent(renderer);
}

// The calls are drawn in their recorded order, so each one meets the clip that it had in the
// frame, and are sorted only afterwards. Nothing is presented here.
std::vector<std::pair<double, std::string>> DrawRecorder::costliest(SDL_Renderer* renderer, std::size_t count) const {
    std::vector<std::pair<double, std::string>> costs;
    for (const Call& call : calls_) {
        const auto begun = std::chrono::steady_clock::now();
        draw(renderer, call);
        const double spent =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
        // The text is made after the time is taken, so describing a call does not count towards
        // its cost.
        costs.emplace_back(spent, describe(call));
    }
    std::sort(costs.begin(), costs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (costs.size() > count) costs.resize(count);
    return costs;
}

std::string DrawRecorder::describe(const Call& call) {
    const auto size = [](SDL_Texture* texture) {
        int width = 0;
        int height = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        return fmt::format("{}x{}", width, height);
    };
    if (std::holds_alternative<Clear>(call)) return "clear";
    if (std::holds_alternative<Clip>(call)) return "clip";
    if (const auto* fill = std::get_if<Fill>(&call))
        return fmt::format("fill of {:.0f}x{:.0f}{}", fill->rect.w, fill->rect.h,
                           fill->blend == SDL_BLENDMODE_NONE ? "" : ", blended");
    if (const auto* copy = std::get_if<Copy>(&call))
        return fmt::format("copy of {} to {:.0f}x{:.0f}{}", size(copy->texture), copy->target.w, copy->target.h,
                           copy->blend == SDL_BLENDMODE_NONE ? "" : ", blended");
    // The other four kinds have returned by now, so this get cannot throw.
    const auto& geometry = std::get<Geometry>(call);
    // The box starts inside out, so the first corner replaces all four limits. Corners from (10,
    // 20) to (110, 70) then give "100x50", and six indices give "2 triangles".
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (std::size_t i = 0; i + 1 < geometry.xy.size(); i += 2) {
        left = std::min(left, geometry.xy[i]);
        right = std::max(right, geometry.xy[i]);
        top = std::min(top, geometry.xy[i + 1]);
        bottom = std::max(bottom, geometry.xy[i + 1]);
    }
    return fmt::format("{} triangles of {} over {:.0f}x{:.0f}", geometry.indices.size() / 3, size(geometry.texture),
                       right - left, bottom - top);
}

void DrawRecorder::draw(SDL_Renderer* renderer, const Call& call) {
    {
        if (const auto* clear = std::get_if<Clear>(&call)) {
            // SDL clears with the renderer's current draw colour, so the kept one has to be set
            // first.
            SDL_SetRenderDrawColor(renderer, clear->colour.r, clear->colour.g, clear->colour.b, clear->colour.a);
            __real_SDL_RenderClear(renderer);
        } else if (const auto* clip = std::get_if<Clip>(&call)) {
            // A null rectangle turns clipping off, which is what an empty optional stands for.
            __real_SDL_RenderSetClipRect(renderer, clip->rect ? &*clip->rect : nullptr);
        } else if (const auto* geometry = std::get_if<Geometry>(&call)) {
            // There is one colour per vertex, so their number is the vertex count; xy and uv hold
            // two floats for each. The copies are tightly packed, so the strides are just the
            // element sizes, whatever the game's own were.
            const int vertices = static_cast<int>(geometry->colours.size());
            __real_SDL_RenderGeometryRaw(
                renderer, geometry->texture, geometry->xy.data(), 2 * sizeof(float), geometry->colours.data(),
                sizeof(SDL_Color), geometry->texture ? geometry->uv.data() : nullptr, 2 * sizeof(float), vertices,
                geometry->indices.data(), static_cast<int>(geometry->indices.size()), sizeof(int));
        } else if (const auto* fill = std::get_if<Fill>(&call)) {
            SDL_SetRenderDrawColor(renderer, fill->colour.r, fill->colour.g, fill->colour.b, fill->colour.a);
            SDL_SetRenderDrawBlendMode(renderer, fill->blend);
            __real_SDL_RenderFillRectF(renderer, &fill->rect);
            // Blending is left on after the fill, so that an unblended fill does not set the mode
            // for later drawing.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        } else if (const auto* copy = std::get_if<Copy>(&call)) {
            // Tint, alpha and blend mode belong to the texture and not to the call, so they are
            // put on it before the copy.
            SDL_SetTextureColorMod(copy->texture, copy->mod.r, copy->mod.g, copy->mod.b);
            SDL_SetTextureAlphaMod(copy->texture, copy->mod.a);
            SDL_SetTextureBlendMode(copy->texture, copy->blend);
            __real_SDL_RenderCopyF(renderer, copy->texture, &copy->source, &copy->target);
            // The texture is the game's own and may be used by other calls, so it is left blended,
            // untinted and opaque.
            SDL_SetTextureBlendMode(copy->texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(copy->texture, kOpaque, kOpaque, kOpaque);
            SDL_SetTextureAlphaMod(copy->texture, kOpaque);
        }
    }
}

}  // namespace ovandrel::bench

using ovandrel::bench::DrawRecorder;

extern "C" {

// The caller's arrays need to last only for this call, so the vertices and indices are copied out
// one by one before SDL gets the original arguments. The signature has to match SDL's, since the
// linker joins the two by name alone.
int __wrap_SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xyStride,
                                 const SDL_Color* colours, int colourStride, const float* uv, int uvStride,
                                 int vertices, const void* indices, int indexCount, int indexSize) {
    DrawRecorder& recorder = DrawRecorder::instance();
    if (recorder.recording()) {
        DrawRecorder::Geometry geometry{texture, {}, {}, {}, {}};
        for (int i = 0; i < vertices; ++i) {
            const float* point = &ovandrel::bench::at<float>(xy, xyStride, i);
            geometry.xy.insert(geometry.xy.end(), {point[0], point[1]});
            geometry.colours.push_back(ovandrel::bench::at<SDL_Color>(colours, colourStride, i));
            // Untextured geometry may come without texture coordinates; uv then stays empty.
            if (uv) {
                const float* texel = &ovandrel::bench::at<float>(uv, uvStride, i);
                geometry.uv.insert(geometry.uv.end(), {texel[0], texel[1]});
            }
        }
        // Without indices SDL takes the vertices in order, so 0, 1, 2 and so on are written out.
        // The replay and quads() then need no special case.
        for (int i = 0; i < indexCount; ++i)
            geometry.indices.push_back(indices ? ovandrel::bench::indexAt(indices, indexSize, i) : i);
        recorder.keep(renderer, std::move(geometry));
    }
    return __real_SDL_RenderGeometryRaw(renderer, texture, xy, xyStride, colours, colourStride, uv, uvStride, vertices,
                                        indices, indexCount, indexSize);
}

int __wrap_SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                           const SDL_FRect* target) {
    DrawRecorder& recorder = DrawRecorder::instance();
    if (recorder.recording() && source && target) {
        // The game may change the texture's tint, alpha or blending before the replay, so their
        // values at the time of the call are kept with it.
        SDL_Color mod{};
        SDL_GetTextureColorMod(texture, &mod.r, &mod.g, &mod.b);
        SDL_GetTextureAlphaMod(texture, &mod.a);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &blend);
        recorder.keep(renderer, DrawRecorder::Copy{texture, *source, *target, mod, blend});
    }
    return __real_SDL_RenderCopyF(renderer, texture, source, target);
}

int __wrap_SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
    DrawRecorder& recorder = DrawRecorder::instance();
    if (recorder.recording() && rect) {
        // A fill takes its colour and blending from the renderer's state, which later calls
        // change, so both are read now.
        SDL_Color colour{};
        SDL_GetRenderDrawColor(renderer, &colour.r, &colour.g, &colour.b, &colour.a);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer, &blend);
        recorder.keep(renderer, DrawRecorder::Fill{*rect, colour, blend});
    }
    return __real_SDL_RenderFillRectF(renderer, rect);
}

// Only the colour is kept, since a clear takes no rectangle and does not blend.
int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
    DrawRecorder& recorder = DrawRecorder::instance();
    if (recorder.recording()) {
        SDL_Color colour{};
        SDL_GetRenderDrawColor(renderer, &colour.r, &colour.g, &colour.b, &colour.a);
        recorder.keep(renderer, DrawRecorder::Clear{colour});
    }
    return __real_SDL_RenderClear(renderer);
}

// A null rectangle is kept too, as an empty optional, or a replay would go on clipping where the
// game had stopped.
int __wrap_SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    DrawRecorder& recorder = DrawRecorder::instance();
    if (recorder.recording())
        recorder.keep(renderer, DrawRecorder::Clip{rect ? std::optional<SDL_Rect>(*rect) : std::nullopt});
    return __real_SDL_RenderSetClipRect(renderer, rect);
}

}  // extern "C"
