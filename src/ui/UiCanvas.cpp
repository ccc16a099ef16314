#include "ui/UiCanvas.h"

#include <SDL.h>

#include <cmath>

#include "ui/UiScreen.h"

namespace ovandrel {
namespace {

SDL_Color toSdl(Color color) {
    const auto channel = [](float value) { return static_cast<Uint8>(std::lround(clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

UiCanvas::UiCanvas(SDL_Renderer* renderer) : renderer_(renderer) {
    clips_.push_back(Rect::around(Vec2(0), UiScreen::visibleSize()));
    applyClip();
}

UiCanvas::~UiCanvas() {
    if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void UiCanvas::triangles(SDL_Texture* texture, const std::vector<Vertex>& vertices) {
    if (vertices.size() < 3 || clip().empty()) return;
    drawnTriangles_ += static_cast<int>(vertices.size() / 3);
    if (!renderer_) return;
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const Vertex& each : vertices) {
        const Vec2 pixel = UiScreen::unitsToPixels(each.position);
        converted.push_back({{pixel.x, pixel.y}, toSdl(each.color), {each.uv.x, each.uv.y}});
    }
    SDL_RenderGeometry(renderer_, texture, converted.data(), static_cast<int>(converted.size() / 3 * 3), nullptr, 0);
}

void UiCanvas::quad(SDL_Texture* texture, const Vec2 (&corners)[4], const Rect& uv, Color color) {
    const Vertex a{corners[0], {uv.min.x, uv.max.y}, color};
    const Vertex b{corners[1], {uv.max.x, uv.max.y}, color};
    const Vertex c{corners[2], {uv.max.x, uv.min.y}, color};
    const Vertex d{corners[3], {uv.min.x, uv.min.y}, color};
    triangles(texture, {a, b, c, a, c, d});
}

void UiCanvas::pushClip(const Rect& region) {
    clips_.push_back(clips_.back().intersection(region));
    applyClip();
}

void UiCanvas::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
    applyClip();
}

Rect UiCanvas::clip() const {
    return clips_.back();
}

void UiCanvas::applyClip() {
    if (!renderer_) return;
    const Rect region = clips_.back();
    const Vec2 topLeft = UiScreen::unitsToPixels({region.min.x, region.max.y});
    const Vec2 bottomRight = UiScreen::unitsToPixels({region.max.x, region.min.y});
    const SDL_Rect pixels{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                          std::max(0, static_cast<int>(std::ceil(bottomRight.x - topLeft.x))),
                          std::max(0, static_cast<int>(std::ceil(bottomRight.y - topLeft.y)))};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace ovandrel
