/*
 * Keeps a list of the enabled renderers and works out from it what each camera sees and in what
 * order that is drawn. Enabling adds a renderer to the list and disabling takes it out, with
 * `slot_` holding its index in between. A visibility pass first gathers the sightings of all the
 * cameras and only then compares them with the last known state, so a renderer seen by two cameras
 * hears of the change once.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SortingLayers.h"

namespace ovandrel {
namespace {

std::uint64_t nextSequence = 1;

}  // namespace

std::vector<Renderer*>& Renderer::shown() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

void Renderer::setSortingLayerName(std::string_view name) {
    if (const int id = SortingLayers::id(name); id != SortingLayers::kNone) sortingLayer_ = id;
}

std::string_view Renderer::sortingLayerName() const {
    return SortingLayers::name(sortingLayer_);
}

void Renderer::onEnable() {
    // A fresh number at each enabling puts a renderer shown again after those it ties with in
    // layer, order and depth.
    sequence_ = nextSequence++;
    slot_ = static_cast<std::ptrdiff_t>(shown().size());
    shown().push_back(this);
}

void Renderer::onDisable() {
    auto& list = shown();
    if (slot_ >= 0) {
        // The last one takes this one's place; the drawing order does not depend on the list's.
        list[static_cast<std::size_t>(slot_)] = list.back();
        // The moved one must learn its new index: with A, B, C listed, disabling A puts C at 0.
        // For the last one this writes to itself, so `slot_` is reset only afterwards.
        list[static_cast<std::size_t>(slot_)]->slot_ = slot_;
        list.pop_back();
        slot_ = -1;
    }
    if (visible_) {
        // Cleared before the message, so that a listener already finds it invisible.
        visible_ = false;
        gameObject().send(&Component::onBecameInvisible);
    }
}

bool Renderer::drawsBefore(const Renderer* a, const Renderer* b) {
    const int layerA = SortingLayers::order(a->sortingLayer_);
    const int layerB = SortingLayers::order(b->sortingLayer_);
    if (layerA != layerB) return layerA < layerB;
    if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
    const float depthA = a->transform().position().z;
    const float depthB = b->transform().position().z;
    // A greater z is farther away and comes first: z 5 is drawn before z 2.
    if (depthA != depthB) return depthA > depthB;
    // The sort is not stable, so without this last tie-break equal renderers could swap places
    // between frames.
    return a->sequence_ < b->sequence_;
}

void Renderer::see(const std::vector<Camera*>& cameras, std::vector<std::vector<Renderer*>>& drawn) {
    auto& list = shown();
    for (Renderer* each : list) each->seenNow_ = false;
    drawn.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        const Rect view = camera.viewRect();
        auto& sees = drawn[i];
        sees.clear();
        for (Renderer* each : list) {
            if (!(camera.cullingMask & each->gameObject().layerBit())) continue;
            const Rect box = each->bounds().rect();
            // Edges count as inside, so a box that only touches the view is seen, as is one
            // without width or height.
            const bool inView = box.min.x <= view.max.x && view.min.x <= box.max.x && box.min.y <= view.max.y &&
                                view.min.y <= box.max.y;
            if (!inView) continue;
            each->seenNow_ = true;
            sees.push_back(each);
        }
        std::sort(sees.begin(), sees.end(), drawsBefore);
    }
    // A listener may hide renderers, which leave the list and tell their own change; so by index, which a range loop
    // does not survive.
    for (std::size_t i = 0; i < list.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Renderer* each = list[i];
        if (each->seenNow_ == each->visible_) continue;
        each->visible_ = each->seenNow_;
        each->gameObject().send(each->visible_ ? &Component::onBecameVisible : &Component::onBecameInvisible);
    }
}

void Renderer::prefetch(const Camera& camera, const Rect& view, float pointsPerUnit) {
    for (const Renderer* each : shown()) {
        if (!(camera.cullingMask & each->gameObject().layerBit())) continue;
        if (each->bounds().rect().overlaps(view)) each->prefetch(view, pointsPerUnit);
    }
}

void Renderer::settle(const Camera& camera, const Rect& view, float pointsPerUnit) {
    for (Renderer* each : shown()) {
        // No test against the view here, since those far from it have the most to let go.
        if (camera.cullingMask & each->gameObject().layerBit()) each->settle(view, pointsPerUnit);
    }
}

void Renderer::refreshVisibility() {
    static std::vector<std::vector<Renderer*>> unused;
    see(Camera::all(), unused);
}

}  // namespace ovandrel
