#include "ui/UiRoot.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/Panel.h"
#include "ui/TouchArea.h"
#include "ui/UiCanvas.h"
#include "ui/Widget.h"

namespace ovandrel {
namespace {

std::vector<UiRoot*>& roots() {
    static std::vector<UiRoot*> list;
    return list;
}

unsigned nextSerial() {
    static unsigned serial = 0;
    return ++serial;
}

Rect clipInInterface(const Panel& panel, const Affine& toInterface) {
    return toInterface(panel.finalClipRegion());
}

void drawObject(const GameObject& object, const Affine& rootInverse, UiCanvas& canvas) {
    if (!object.activeInHierarchy()) return;
    const Transform& transform = object.transform();
    const Affine map = rootInverse * transform.localToWorld();
    const auto* panel = object.getComponent<Panel>();
    const bool clipping = panel && panel->enabled() && panel->clips();
    if (clipping) canvas.pushClip(clipInInterface(*panel, map));
    if (!canvas.clip().empty()) {
        for (Widget* widget : object.getComponents<Widget>()) {
            // A widget wholly outside the clip costs nothing: long lists draw only their visible rows.
            if (widget->enabled() && map(widget->localRect()).overlaps(canvas.clip())) widget->draw(canvas, map);
        }
        for (std::size_t i = 0; i < transform.childCount(); ++i) {
            drawObject(transform.child(i).gameObject(), rootInverse, canvas);
        }
    }
    if (clipping) canvas.popClip();
}

// Walks in drawing order and keeps the last area that holds the point: the one drawn on top.
void hitObject(GameObject& object, const Affine& rootInverse, Vec2 point, GameObject*& found) {
    if (!object.activeInHierarchy()) return;
    const Transform& transform = object.transform();
    const Affine back = (rootInverse * transform.localToWorld()).inverse();
    if (const auto* panel = object.getComponent<Panel>(); panel && panel->enabled() && panel->clips()) {
        if (!panel->finalClipRegion().contains(back(point))) return;
    }
    if (const auto* area = object.getComponent<TouchArea>(); area && area->enabled()) {
        if (area->localBox().contains(back(point))) found = &object;
    }
    for (std::size_t i = 0; i < transform.childCount(); ++i) {
        hitObject(transform.child(i).gameObject(), rootInverse, point, found);
    }
}

}  // namespace

UiRoot::UiRoot() : serial_(nextSerial()) {
    roots().push_back(this);
}

UiRoot::~UiRoot() {
    std::erase(roots(), this);
}

std::vector<UiRoot*> UiRoot::shown() {
    std::vector<UiRoot*> result;
    for (UiRoot* root : roots()) {
        if (root->alive() && root->isActiveAndEnabled()) result.push_back(root);
    }
    std::stable_sort(result.begin(), result.end(), [](const UiRoot* a, const UiRoot* b) {
        return a->order_ != b->order_ ? a->order_ < b->order_ : a->serial_ < b->serial_;
    });
    return result;
}

void UiRoot::drawAll(SDL_Renderer* renderer) {
    UiCanvas canvas(renderer);
    drawAll(canvas);
}

void UiRoot::drawAll(UiCanvas& canvas) {
    for (UiRoot* root : shown()) root->draw(canvas);
}

void UiRoot::draw(UiCanvas& canvas) {
    drawObject(gameObject(), transform().localToWorld().inverse(), canvas);
}

GameObject* UiRoot::hitTest(Vec2 point) {
    const std::vector<UiRoot*> ordered = shown();
    for (auto root = ordered.rbegin(); root != ordered.rend(); ++root) {
        GameObject* found = nullptr;
        hitObject((*root)->gameObject(), (*root)->transform().localToWorld().inverse(), point, found);
        if (found) return found;
    }
    return nullptr;
}

Affine UiRoot::toInterface(const GameObject& object) {
    const auto* root = object.getComponentInParent<UiRoot>();
    const Affine world = object.transform().localToWorld();
    return root ? root->transform().localToWorld().inverse() * world : world;
}

}  // namespace ovandrel
