#include "engine/Painter.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/Screen.h"

namespace ovandrel {
namespace {

// How far a picture's size on the screen may stray from its own and still count as the same.
constexpr float kSamePixels = 0.5f;
constexpr std::uint8_t kOpaque = 255;
// How near a whole pixel a corner counts as on it.
constexpr float kHairline = 1e-3f;
// SDL 2.26's software renderer finds a textured triangle's texels through the product of the triangle's doubled
// area, in half pixels, and a corner's texel coordinate, in 32-bit integers: past 2^31 the product wraps, and the
// renderer reads far outside the texture, which crashes when that memory is not mapped. A textured triangle whose
// area in pixels times its largest texel coordinate comes to more than this is cut in pieces first (half the limit,
// for the renderer's own rounding).
constexpr double kLargestTexelArea = double(1u << 31) / 8 / 2;
// Each cut quarters a triangle; this many cuts bring any triangle within the screen's reach down to a few pixels.
constexpr int kDeepestCut = 16;

std::uint8_t byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255));
}

// The point where a ray from the centre of `rect`, `turn` of a full turn clockwise from straight up, leaves it.
Vec2 edgeAt(const Rect& rect, float turn) {
    const float angle = turn * 2 * kPi;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    const Vec2 half = rect.size() / 2.0f;
    const float across = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float up = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return rect.centre() + direction * std::min(across, up);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::begin(const Rect& area) {
    area_ = area;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    outputSize_ = {width, height};
    clips_.clear();
    applyClip();
}

Vec2 Painter::toPixels(Vec2 point) const {
    const float scale = Screen::pixelScale();
    return {area_.min.x + point.x * scale, area_.min.y + (Screen::height() - point.y) * scale};
}

Painter::Vertex Painter::vertex(Vec2 point, Color color, Vec2 uv) const {
    return pixelVertex(toPixels(point), color, uv);
}

Painter::Vertex Painter::pixelVertex(Vec2 pixel, Color color, Vec2 uv) const {
    // The software renderer cuts a corner's fractions off: one that a scale's rounding left a hair short of a whole
    // pixel would end a pixel early, beside a neighbour that ends on it.
    const auto whole = [](float at) {
        const float nearest = std::round(at);
        return std::abs(at - nearest) < kHairline ? nearest : at;
    };
    return {whole(pixel.x), whole(pixel.y), byte(color.r), byte(color.g), byte(color.b), byte(color.a), uv.x, uv.y};
}

Vec2 Painter::uvAt(const Picture& picture, Vec2 fraction) const {
    return picture.uvMin + (picture.uvMax - picture.uvMin) * fraction;
}

void Painter::use(SDL_Texture* texture) {
    if (texture == texture_) return;
    flush();
    texture_ = texture;
    int width = 0;
    int height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    textureSize_ = {width, height};
}

void Painter::flush() {
    if (indices_.empty()) return;
    const auto* first = vertices_.data();
    SDL_RenderGeometryRaw(renderer_, texture_, &first->x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first->r),
                          sizeof(Vertex), texture_ ? &first->u : nullptr, sizeof(Vertex),
                          static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()),
                          sizeof(int));
    vertices_.clear();
    indices_.clear();
}

// An upright picture drawn at its own size goes as a plain copy, which the software renderer blends many times faster
// than triangles; so does a stretched one on the software renderer, which takes the nearest texel for each pixel of
// its triangles as it does for a copy stretched without filtering: the same look, a texel apart here and there.
bool Painter::copy(const Picture& picture, const std::array<Vec2, 4>& corners, Color tint, Vec2 uvMin, Vec2 uvMax) {
    const bool upright = corners[0].y == corners[1].y && corners[3].y == corners[2].y && corners[0].x == corners[3].x &&
                         corners[1].x == corners[2].x && corners[0].x < corners[1].x && corners[0].y < corners[3].y;
    if (!upright) return false;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(picture.texture, nullptr, nullptr, &width, &height) != 0) return false;
    const Vec2 from = uvAt(picture, uvMin) * Vec2(width, height);
    const Vec2 to = uvAt(picture, uvMax) * Vec2(width, height);
    if (from.x >= to.x || from.y >= to.y) return false;
    const Vec2 topLeft = toPixels(corners[3]);
    const Vec2 bottomRight = toPixels(corners[1]);
    const bool stretched = std::abs((bottomRight.x - topLeft.x) - (to.x - from.x)) > kSamePixels ||
                           std::abs((bottomRight.y - topLeft.y) - (to.y - from.y)) > kSamePixels;
    // A device that filters keeps its triangles.
    if (stretched && (!software_ || !stretchesCheaply(topLeft, bottomRight))) return false;
    flush();
    const SDL_Rect source{static_cast<int>(std::lround(from.x)), static_cast<int>(std::lround(from.y)),
                          static_cast<int>(std::lround(to.x - from.x)), static_cast<int>(std::lround(to.y - from.y))};
    // The copy's edges are rounded to whole pixels as the triangles' coverage is, by pixel centres; the renderer
    // itself would cut the fractions off, leaving a hairline gap beside a neighbouring triangle (a nine-slice's edge).
    const float left = std::round(topLeft.x);
    const float top = std::round(topLeft.y);
    const SDL_FRect target{left, top, std::round(bottomRight.x) - left, std::round(bottomRight.y) - top};
    SDL_SetTextureColorMod(picture.texture, byte(tint.r), byte(tint.g), byte(tint.b));
    SDL_SetTextureAlphaMod(picture.texture, byte(tint.a));
    // Left so: the software renderer reads the mode only when it draws, which may be after this returns, and nothing
    // else that it draws from the texture reads it at all.
    if (stretched) SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeNearest);
    // An opaque picture shown whole covers what lies beneath: copied without blending, several times faster.
    const bool covers = picture.opaque && byte(tint.a) == kOpaque;
    if (covers) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, picture.texture, &source, &target);
    if (covers) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture.texture, kOpaque, kOpaque, kOpaque);
    SDL_SetTextureAlphaMod(picture.texture, kOpaque);
    return true;
}

// The software renderer stretches a copy that crosses the edge of its surface through a fresh picture of the copy's
// whole size: cheaper than triangles for a column of a long drawing, not for a picture many screens large.
bool Painter::stretchesCheaply(Vec2 topLeft, Vec2 bottomRight) const {
    const Vec2 size = bottomRight - topLeft;
    const bool inside = std::round(topLeft.x) >= 0 && std::round(topLeft.y) >= 0 &&
                        std::round(bottomRight.x) <= outputSize_.x && std::round(bottomRight.y) <= outputSize_.y;
    return inside || size.x * size.y <= outputSize_.x * outputSize_.y;
}

// An upright block of colour, such as a camera's background, goes as a filled rectangle: the software renderer
// fills a whole screen of it in a fraction of the time that it takes over two triangles.
bool Painter::fillUpright(const std::array<Vec2, 4>& corners, Color color) {
    std::array<Vec2, 4> pixels;
    for (std::size_t i = 0; i < corners.size(); ++i) pixels[i] = toPixels(corners[i]);
    if (!upright(pixels)) return false;
    flush();
    const Vec2 topLeft = glm::min(pixels[0], pixels[2]);
    const Vec2 bottomRight = glm::max(pixels[0], pixels[2]);
    fillPixels({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}, color);
    return true;
}

// An opaque colour covers what lies beneath: filled without blending, several times faster.
void Painter::fillPixels(const SDL_FRect& rect, Color color) {
    const bool covers = byte(color.a) == kOpaque;
    SDL_SetRenderDrawColor(renderer_, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    if (covers) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &rect);
    if (covers) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The software renderer blends a stretched picture a pixel at a time through its triangles, many times slower than
// it fills: a panel's frame spends most of its drawing on its plain middle.
bool Painter::fillFlatMiddle(const Picture& picture, const Rect& cell, Vec2 uvMin, Vec2 uvMax, Color tint) {
    if (picture.flatMax.x <= picture.flatMin.x || picture.flatMax.y <= picture.flatMin.y) return false;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(picture.texture, nullptr, nullptr, &width, &height) != 0) return false;
    // The triangles sample half a texel beyond the middle's own region, which must be of the colour too.
    const Vec2 texel = Vec2(1) / Vec2(static_cast<float>(width), static_cast<float>(height));
    const Vec2 low = uvAt(picture, uvMin) - texel;
    const Vec2 high = uvAt(picture, uvMax) + texel;
    if (low.x < picture.flatMin.x || low.y < picture.flatMin.y || high.x > picture.flatMax.x ||
        high.y > picture.flatMax.y)
        return false;
    const std::uint32_t colour = picture.flatColour;
    const auto channel = [colour](int shift) { return static_cast<float>(colour >> shift & 0xFF) / 255.0f; };
    const Color shown{channel(0) * tint.r, channel(8) * tint.g, channel(16) * tint.b, channel(24) * tint.a};
    const Vec2 topLeft = glm::round(toPixels({cell.min.x, cell.max.y}));
    const Vec2 bottomRight = glm::round(toPixels({cell.max.x, cell.min.y}));
    if (bottomRight.x <= topLeft.x || bottomRight.y <= topLeft.y) return true;
    flush();
    fillPixels({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}, shown);
    return true;
}

void Painter::draw(const Picture& picture, const std::array<Vec2, 4>& corners, Color tint, Vec2 uvMin, Vec2 uvMax) {
    if (tint.a <= 0) return;
    if (picture.texture && copy(picture, corners, tint, uvMin, uvMax)) return;
    if (!picture.texture && fillUpright(corners, tint)) return;
    use(picture.texture);
    std::array<Vec2, 4> pixels;
    for (std::size_t i = 0; i < corners.size(); ++i) pixels[i] = toPixels(corners[i]);
    // Texture coordinates run from the top left; the corners start at the bottom left.
    std::array<Vec2, 4> uvs{uvAt(picture, {uvMin.x, uvMax.y}), uvAt(picture, {uvMax.x, uvMax.y}),
                            uvAt(picture, {uvMax.x, uvMin.y}), uvAt(picture, {uvMin.x, uvMin.y})};
    if (!clipUpright(pixels, uvs)) return;
    quad(pixels, uvs, tint);
}

void Painter::quad(const std::array<Vec2, 4>& pixels, const std::array<Vec2, 4>& uvs, Color tint) {
    std::array<Vertex, 4> corners;
    for (std::size_t i = 0; i < pixels.size(); ++i) corners[i] = pixelVertex(pixels[i], tint, uvs[i]);
    if (!fitsRenderer(corners[0], corners[1], corners[2]) || !fitsRenderer(corners[0], corners[2], corners[3])) {
        add(corners[0], corners[1], corners[2]);
        add(corners[0], corners[2], corners[3]);
        return;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + corner);
}

bool Painter::fitsRenderer(const Vertex& a, const Vertex& b, const Vertex& c) const {
    if (!texture_) return true;
    const double area = std::abs(double(b.x - a.x) * double(c.y - a.y) - double(c.x - a.x) * double(b.y - a.y)) / 2;
    const double largest = std::max(double(std::max({a.u, b.u, c.u})) * textureSize_.x,
                                    double(std::max({a.v, b.v, c.v})) * textureSize_.y);
    return area * std::max(largest, 1.0) <= kLargestTexelArea;
}

// A triangle too large for the renderer goes as the four triangles between its sides' middles, each a quarter of
// it; those that lie wholly off the drawing area are left out, so a triangle reaching far beyond it costs little.
void Painter::add(const Vertex& a, const Vertex& b, const Vertex& c, int depth) {
    const Rect box{{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                   {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
    if (!std::isfinite(box.min.x) || !std::isfinite(box.min.y) || !std::isfinite(box.max.x) ||
        !std::isfinite(box.max.y) || !box.overlaps(area_))
        return;
    if (!fitsRenderer(a, b, c)) {
        if (depth >= kDeepestCut) return;
        const Vertex ab = midway(a, b);
        const Vertex bc = midway(b, c);
        const Vertex ca = midway(c, a);
        for (const auto& [p, q, r] :
             {std::array{a, ab, ca}, std::array{ab, b, bc}, std::array{ca, bc, c}, std::array{ab, bc, ca}})
            add(p, q, r, depth + 1);
        return;
    }
    const int base = static_cast<int>(vertices_.size());
    for (const Vertex& corner : {a, b, c}) vertices_.push_back(corner);
    for (int corner = 0; corner < 3; ++corner) indices_.push_back(base + corner);
}

Painter::Vertex Painter::midway(const Vertex& a, const Vertex& b) {
    const auto mean = [](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>((p + q + 1) / 2); };
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, mean(a.r, b.r),  mean(a.g, b.g),
            mean(a.b, b.b),  mean(a.a, b.a),  (a.u + b.u) / 2, (a.v + b.v) / 2};
}

bool Painter::upright(const std::array<Vec2, 4>& pixels) {
    return pixels[0].y == pixels[1].y && pixels[3].y == pixels[2].y && pixels[0].x == pixels[3].x &&
           pixels[1].x == pixels[2].x;
}

// An upright picture is cut to the drawing area here, its texture coordinates with it, so that the renderer is
// given only what shows: for a picture far larger than the screen, a few pieces instead of many.
bool Painter::clipUpright(std::array<Vec2, 4>& pixels, std::array<Vec2, 4>& uvs) const {
    const bool upright = pixels[0].y == pixels[1].y && pixels[3].y == pixels[2].y && pixels[0].x == pixels[3].x &&
                         pixels[1].x == pixels[2].x;
    if (!upright) return true;
    const auto span = [](float from, float to, float low, float high, float& s0, float& s1) {
        if (from == to) return false;
        const float lowEnd = std::max(std::min(from, to), low);
        const float highEnd = std::min(std::max(from, to), high);
        if (lowEnd >= highEnd) return false;
        s0 = std::clamp((lowEnd - from) / (to - from), 0.0f, 1.0f);
        s1 = std::clamp((highEnd - from) / (to - from), 0.0f, 1.0f);
        if (s0 > s1) std::swap(s0, s1);
        return true;
    };
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
    if (!span(pixels[0].x, pixels[1].x, area_.min.x, area_.max.x, s0, s1)) return false;
    if (!span(pixels[0].y, pixels[3].y, area_.min.y, area_.max.y, t0, t1)) return false;
    const std::array<Vec2, 4> corner = pixels;
    const std::array<Vec2, 4> uv = uvs;
    const auto at = [&](float s, float t) {
        return Vec2(glm::mix(corner[0].x, corner[1].x, s), glm::mix(corner[0].y, corner[3].y, t));
    };
    const auto uvAtCut = [&](float s, float t) { return uv[0] + (uv[1] - uv[0]) * s + (uv[3] - uv[0]) * t; };
    pixels = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
    uvs = {uvAtCut(s0, t0), uvAtCut(s1, t0), uvAtCut(s1, t1), uvAtCut(s0, t1)};
    return true;
}

void Painter::draw(const Picture& picture, const Rect& where, Color tint) {
    draw(picture, {where.min, Vec2(where.max.x, where.min.y), where.max, Vec2(where.min.x, where.max.y)}, tint);
}

void Painter::fill(const Rect& where, Color color) {
    draw(Picture{}, where, color);
}

void Painter::drawNineSlice(const Picture& picture, const Rect& where, const std::array<float, 4>& borders, Color tint,
                            float borderScale) {
    const Vec2 size = glm::max(picture.size, Vec2(1));
    const auto [left, bottom, right, top] = borders;
    // Borders shrink together when the rectangle is too small for them.
    const Vec2 wanted = Vec2(left + right, bottom + top) * borderScale;
    const Vec2 room = glm::min(Vec2(1), where.size() / glm::max(wanted, Vec2(1e-6f)));
    const float shrink = std::min(room.x, room.y) * borderScale;
    // The cells meet on whole pixels of the device: edges that fall between pixels leave a seam where two cells meet.
    const float scale = Screen::pixelScale();
    const auto pixel = [scale](float at) { return std::round(at * scale) / scale; };
    const std::array<float, 4> xs{pixel(where.min.x), pixel(where.min.x + left * shrink),
                                  pixel(where.max.x - right * shrink), pixel(where.max.x)};
    const std::array<float, 4> ys{pixel(where.min.y), pixel(where.min.y + bottom * shrink),
                                  pixel(where.max.y - top * shrink), pixel(where.max.y)};
    const std::array<float, 4> us{0, left / size.x, 1 - right / size.x, 1};
    const std::array<float, 4> vs{1, 1 - bottom / size.y, top / size.y, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (cell.empty()) continue;
            const bool middle = row == 1 && column == 1;
            if (middle && tint.a > 0 &&
                fillFlatMiddle(picture, cell, {us[column], vs[row + 1]}, {us[column + 1], vs[row]}, tint))
                continue;
            draw(picture, {cell.min, Vec2(cell.max.x, cell.min.y), cell.max, Vec2(cell.min.x, cell.max.y)}, tint,
                 {us[column], vs[row + 1]}, {us[column + 1], vs[row]});
        }
    }
}

void Painter::triangle(const Picture& picture, const Rect& where, Color tint, Vec2 a, Vec2 b, Vec2 c) {
    use(picture.texture);
    const Vec2 size = glm::max(where.size(), Vec2(1e-6f));
    const auto uv = [&](Vec2 point) {
        const Vec2 fraction = (point - where.min) / size;
        return uvAt(picture, {fraction.x, 1 - fraction.y});
    };
    add(vertex(a, tint, uv(a)), vertex(b, tint, uv(b)), vertex(c, tint, uv(c)));
}

void Painter::drawFilled(const Picture& picture, const Rect& where, FillMethod method, float amount, bool reversed,
                         Color tint) {
    amount = clamp01(amount);
    if (amount <= 0 || tint.a <= 0) return;
    if (method != FillMethod::radial) {
        const bool across = method == FillMethod::horizontal;
        Rect part = where;
        const Vec2 size = where.size();
        if (across && !reversed) part.max.x = where.min.x + size.x * amount;
        if (across && reversed) part.min.x = where.max.x - size.x * amount;
        if (!across && !reversed) part.max.y = where.min.y + size.y * amount;
        if (!across && reversed) part.min.y = where.max.y - size.y * amount;
        const Vec2 low = (part.min - where.min) / glm::max(size, Vec2(1e-6f));
        const Vec2 high = (part.max - where.min) / glm::max(size, Vec2(1e-6f));
        draw(picture, {part.min, Vec2(part.max.x, part.min.y), part.max, Vec2(part.min.x, part.max.y)}, tint,
             {low.x, 1 - high.y}, {high.x, 1 - low.y});
        return;
    }
    // A fan from the centre, with a point at every corner that the sweep passes.
    const Vec2 half = where.size() / 2.0f;
    const float cornerTurn = std::atan2(half.x, half.y) / (2 * kPi);
    const std::array<float, 5> corners{cornerTurn, 0.5f - cornerTurn, 0.5f + cornerTurn, 1 - cornerTurn, 2};
    const float sign = reversed ? -1.0f : 1.0f;
    float from = 0;
    for (const float corner : corners) {
        const float to = std::min(corner, amount);
        triangle(picture, where, tint, where.centre(), edgeAt(where, sign * from), edgeAt(where, sign * to));
        if (to >= amount) break;
        from = to;
    }
}

void Painter::pushClip(const Rect& where) {
    clips_.push_back(clips_.empty() ? where : clips_.back().intersection(where));
    applyClip();
}

void Painter::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Painter::applyClip() {
    flush();
    const Rect logical = clips_.empty() ? Rect{Vec2(0), Screen::size()} : clips_.back();
    const Vec2 topLeft = toPixels({logical.min.x, logical.max.y});
    const Vec2 bottomRight = toPixels({logical.max.x, logical.min.y});
    const SDL_Rect clip{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                        std::max(0, static_cast<int>(std::ceil(bottomRight.x - topLeft.x))),
                        std::max(0, static_cast<int>(std::ceil(bottomRight.y - topLeft.y)))};
    SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace ovandrel
