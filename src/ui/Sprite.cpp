/*
 * Draws a named picture into the widget's box in one of three ways: whole, cut into nine pieces
 * that keep the borders apart from the middle, or filled in part along an axis or round the
 * centre. Unless the colour is fully transparent, draw() looks the frame up and hands it to the
 * code for its kind. Points are worked out in the box's own units and mapped to the interface
 * last. In the box y grows upwards while v falls, so the lower edge takes the larger v.
 */
#include "ui/Sprite.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Log.h"
#include "engine/GameObject.h"
#include "ui/UiCanvas.h"
#include "ui/UiScreen.h"

namespace ovandrel {
namespace {

// The texture's coordinates at a point of the box, where the box shows the whole frame.
Vec2 uvAt(const SpriteFrame& frame, const Rect& box, Vec2 point) {
    // The lower bound on the size keeps a box without width or height from dividing by zero.
    const Vec2 t = (point - box.min) / glm::max(box.size(), Vec2(1e-6f));
    return {lerp(frame.uv.min.x, frame.uv.max.x, t.x), lerp(frame.uv.max.y, frame.uv.min.y, t.y)};
}

void addQuad(std::vector<UiCanvas::Vertex>& out, const Affine& map, const Rect& box, const Rect& uv, Color color) {
    const UiCanvas::Vertex a{map(box.min), {uv.min.x, uv.max.y}, color};
    const UiCanvas::Vertex b{map(Vec2(box.max.x, box.min.y)), {uv.max.x, uv.max.y}, color};
    const UiCanvas::Vertex c{map(box.max), {uv.max.x, uv.min.y}, color};
    const UiCanvas::Vertex d{map(Vec2(box.min.x, box.max.y)), {uv.min.x, uv.min.y}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Three cuts across one axis: where the borders end, shrunk together when the box is smaller than both.
std::array<float, 4> cuts(float min, float max, float low, float high) {
    const float room = max - min;
    // Borders of 20 and 40 in a room of 100 cut at 20 and 60. In a room of 30 they are halved to
    // 10 and 20, so both cuts fall on 10 and do not cross.
    const float scale = low + high > room && low + high > 0 ? room / (low + high) : 1;
    return {min, min + low * scale, max - high * scale, max};
}

}  // namespace

std::optional<SpriteFrame> Sprite::frame() const {
    SpriteSource* source = SpriteSource::installed();
    // Without a source the result is an empty frame, and drawing goes on with it. A name that the
    // source lacks gives no frame and draws nothing, with one warning until another missing name
    // is reported.
    if (!source) return SpriteFrame{};
    auto found = source->find(name_, UiScreen::pixelsPerUnit());
    if (!found && missingReported_ != name_) {
        logs::warning("no picture named \"{}\" for {}", name_, gameObject().name());
        missingReported_ = name_;
    }
    return found;
}

void Sprite::makePixelPerfect() {
    if (SpriteSource* source = SpriteSource::installed()) {
        if (auto found = source->find(name_, UiScreen::pixelsPerUnit())) setSize(found->size);
    }
}

void Sprite::draw(UiCanvas& canvas, const Affine& toInterface) {
    const Color color = finalColor();
    if (color.a <= 0) return;
    const auto found = frame();
    if (!found) return;
    switch (kind_) {
        case Kind::simple: {
            Vec2 at[4];
            corners(toInterface, localRect(), at);
            canvas.quad(found->texture, at, found->uv, color);
            break;
        }
        case Kind::sliced: drawSliced(canvas, toInterface, *found, color); break;
        case Kind::filled:
            if (fill_ == Fill::radial) {
                drawRadial(canvas, toInterface, *found, color);
            } else {
                drawFilled(canvas, toInterface, *found, color);
            }
            break;
    }
}

void Sprite::drawSliced(UiCanvas& canvas, const Affine& toInterface, const SpriteFrame& frame, Color color) {
    const Rect box = localRect();
    const Vec2 natural = glm::max(frame.size, Vec2(1e-6f));
    // The borders are read in the order left, bottom, right, top.
    const auto xs = cuts(box.min.x, box.max.x, frame.border[0], frame.border[2]);
    const auto ys = cuts(box.min.y, box.max.y, frame.border[1], frame.border[3]);
    const Vec2 uvPerUnit = frame.uv.size() / natural;
    // The texture is cut at the full borders even where cuts() has shrunk them, so a tight box
    // squeezes the corners and does not crop them. In a frame 100 units wide that spans 0.5 of the
    // texture, a border of 20 takes 0.1.
    const std::array<float, 4> us{frame.uv.min.x, frame.uv.min.x + frame.border[0] * uvPerUnit.x,
                                  frame.uv.max.x - frame.border[2] * uvPerUnit.x, frame.uv.max.x};
    const std::array<float, 4> vs{frame.uv.max.y, frame.uv.max.y - frame.border[1] * uvPerUnit.y,
                                  frame.uv.min.y + frame.border[3] * uvPerUnit.y, frame.uv.min.y};
    std::vector<UiCanvas::Vertex> vertices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // A missing border, or two cuts that meet, leaves a piece without area.
            if (piece.empty()) continue;
            addQuad(vertices, toInterface, piece, {{us[column], vs[row + 1]}, {us[column + 1], vs[row]}}, color);
        }
    }
    canvas.triangles(frame.texture, vertices);
}

void Sprite::drawFilled(UiCanvas& canvas, const Affine& toInterface, const SpriteFrame& frame, Color color) {
    if (fillAmount_ <= 0) return;
    const Rect box = localRect();
    Rect part = box;
    const Vec2 size = box.size();
    if (fill_ == Fill::horizontal) {
        if (inverted_) {
            part.min.x = box.max.x - size.x * fillAmount_;
        } else {
            part.max.x = box.min.x + size.x * fillAmount_;
        }
    } else if (inverted_) {
        part.min.y = box.max.y - size.y * fillAmount_;
    } else {
        part.max.y = box.min.y + size.y * fillAmount_;
    }
    // The texture is cut at the same share as the box, so the picture is uncovered and not
    // squeezed: filled to 0.25 from the left, a box 200 wide shows its first 50 units with the
    // first quarter of the frame.
    const Vec2 uvLow = uvAt(frame, box, part.min);
    const Vec2 uvHigh = uvAt(frame, box, part.max);
    std::vector<UiCanvas::Vertex> vertices;
    // uvLow comes from the lower edge and so has the larger v; the two v values change places to
    // give addQuad() a rectangle with its min below its max.
    addQuad(vertices, toInterface, part, {{uvLow.x, uvHigh.y}, {uvHigh.x, uvLow.y}}, color);
    canvas.triangles(frame.texture, vertices);
}

void Sprite::drawRadial(UiCanvas& canvas, const Affine& toInterface, const SpriteFrame& frame, Color color) {
    if (fillAmount_ <= 0) return;
    const Rect box = localRect();
    const Vec2 centre = box.centre();
    const Vec2 half = box.size() / 2.0f;
    // Angles run clockwise from the top; inverted, anticlockwise.
    const auto edgePoint = [&](float angle) {
        const Vec2 direction{std::sin(angle) * (inverted_ ? -1.0f : 1.0f), std::cos(angle)};
        // The ray leaves the box at whichever side it meets first. A direction along one axis
        // never meets the sides parallel to it, and infinity stands in for a division by nearly
        // zero.
        const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY,
                                     std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY);
        return centre + direction * reach;
    };
    const float end = fillAmount_ * 2 * kPi;
    const float corner = std::atan2(half.x, half.y);
    std::vector<float> angles{0};
    // Corners within the sweep become points of the fan, or its rim would cut straight across
    // them. They are listed in rising order, which the fan relies on. A square filled to 0.5 ends
    // at pi and gets the angles 0, pi/4, 3pi/4 and pi, which make three triangles.
    for (float each : {corner, kPi - corner, kPi + corner, 2 * kPi - corner}) {
        if (each < end) angles.push_back(each);
    }
    angles.push_back(end);
    std::vector<UiCanvas::Vertex> vertices;
    const UiCanvas::Vertex middle{toInterface(centre), uvAt(frame, box, centre), color};
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vec2 from = edgePoint(angles[i]);
        const Vec2 to = edgePoint(angles[i + 1]);
        vertices.push_back(middle);
        vertices.push_back({toInterface(from), uvAt(frame, box, from), color});
        vertices.push_back({toInterface(to), uvAt(frame, box, to), color});
    }
    canvas.triangles(frame.texture, vertices);
}

}  // namespace ovandrel
