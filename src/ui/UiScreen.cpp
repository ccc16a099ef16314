/*
 * Keeps one window size for the whole program and derives the scale, visible area and conversions
 * from it on each call, so a resize takes effect at the next query. Conversions pass through
 * window pixels measured from the top left, and the y flip happens there.
 */
#include "ui/UiScreen.h"

#include <glm/common.hpp>

#include <algorithm>

namespace ovandrel {
namespace {

struct Window {
    Vec2 pixels = UiScreen::kLayout;
    Vec2 points = UiScreen::kLayout;
};

Window& window() {
    static Window instance;
    return instance;
}

}  // namespace

void UiScreen::resize(Vec2 pixels, Vec2 points) {
    // At least 1 each way, since the scale and the point conversion divide by these values.
    window().pixels = glm::max(pixels, Vec2(1));
    window().points = glm::max(points, Vec2(1));
}

Vec2 UiScreen::windowPixels() {
    return window().pixels;
}

float UiScreen::pixelsPerUnit() {
    const Vec2 pixels = window().pixels;
    return std::min(pixels.x / kLayout.x, pixels.y / kLayout.y);
}

Vec2 UiScreen::visibleSize() {
    // A 1920 by 1080 window has scale min(2.67, 0.84) = 0.84375; its 2275 units across are cut to
    // 960, so the viewport is 810 by 1080 pixels.
    const float width = std::clamp(window().pixels.x / pixelsPerUnit(), kLayout.x, kLayout.y * kWidestAspect);
    return {width, kLayout.y};
}

Rect UiScreen::viewport() {
    return Rect::around(window().pixels / 2.0f, visibleSize() * pixelsPerUnit());
}

Vec2 UiScreen::pointsToUnits(Vec2 points) {
    return pixelsToUnits(points * window().pixels / window().points);
}

Vec2 UiScreen::unitsToPixels(Vec2 units) {
    const Vec2 centre = window().pixels / 2.0f;
    return {centre.x + units.x * pixelsPerUnit(), centre.y - units.y * pixelsPerUnit()};
}

Vec2 UiScreen::pixelsToUnits(Vec2 pixels) {
    const Vec2 centre = window().pixels / 2.0f;
    return {(pixels.x - centre.x) / pixelsPerUnit(), (centre.y - pixels.y) / pixelsPerUnit()};
}

Vec2 UiScreen::pixelsFromBottom(Vec2 pixels) {
    return {pixels.x, window().pixels.y - pixels.y};
}

Vec2 UiScreen::screenToUnits(Vec2 screen) {
    return pixelsToUnits(pixelsFromBottom(screen));
}

Vec2 UiScreen::unitsToScreen(Vec2 units) {
    return pixelsFromBottom(unitsToPixels(units));
}

}  // namespace ovandrel
