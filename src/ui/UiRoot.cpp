#include "ui/UiRoot.h"

#include <algorithm>
#include <functional>

#include "base/Reversed.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/SortingLayers.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/TouchArea.h"
#include "ui/UiCanvas.h"
#include "ui/Widget.h"
#include "ui/input/TouchRouter.h"

namespace ovandrel {
namespace {

constexpr float kEverywhere = 1e6f;  // an interface is never culled by the camera that draws it

std::vector<UiRoot*>& roots() {
    static std::vector<UiRoot*> list;
    return list;
}

unsigned nextSerial() {
    static unsigned serial = 0;
    return ++serial;
}

void drawObject(const GameObject& object, const Affine& rootInverse, UiCanvas& canvas) {
    if (!object.activeInHierarchy()) return;
    const Transform& transform = object.transform();
    const Affine map = rootInverse * transform.localToWorld();
    const auto* panel = object.getComponent<Panel>();
    const bool clipping = panel && panel->enabled() && panel->clips();
    if (clipping) canvas.pushClip(map(panel->finalClipRegion()));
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

void UiRoot::awake() {
    engine().input().events.connect(bound(&UiRoot::onInput));
    listening_ = true;
}

void UiRoot::onInput(const InputEvent& event) {
    // Every root hears the input; the oldest living one passes it on, so that it is handled once.
    const auto first =
        std::find_if(roots().begin(), roots().end(), [](UiRoot* root) { return root->alive() && root->listening_; });
    if (first != roots().end() && *first == this) TouchRouter::shared().handle(event);
}

std::vector<UiRoot*> UiRoot::shown() {
    std::vector<UiRoot*> result;
    for (UiRoot* root : roots()) {
        if (root->alive() && root->isActiveAndEnabled()) result.push_back(root);
    }
    std::stable_sort(result.begin(), result.end(), [](const UiRoot* a, const UiRoot* b) {
        const int layerA = SortingLayers::order(a->sortingLayerID());
        const int layerB = SortingLayers::order(b->sortingLayerID());
        if (layerA != layerB) return layerA < layerB;
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->serial_ < b->serial_;
    });
    return result;
}

UiRoot* UiRoot::of(const GameObject& object) {
    return object.getComponentInParent<UiRoot>();
}

void UiRoot::setCamera(const Camera* camera) {
    camera_ = camera;
    cameraChosen_ = camera != nullptr;
}

Affine UiRoot::interfaceToScreen() const {
    const Affine toWorld = transform().localToWorld();
    if (const Camera* camera = camera_.get()) {
        const auto screen = [&](Vec2 local) { return Vec2(camera->worldToScreenPoint(Vec3(toWorld(local), 0))); };
        const Vec2 origin = screen(Vec2(0));
        return {screen(Vec2(1, 0)) - origin, screen(Vec2(0, 1)) - origin, origin};
    }
    return {Vec2(1, 0), Vec2(0, 1), Screen::size() / 2.0f};
}

Bounds UiRoot::bounds() const {
    return Bounds::around(transform().position(), Vec3(kEverywhere));
}

void UiRoot::draw(Painter& painter, const Camera& camera) {
    if (cameraChosen_ && camera_.get() != &camera) return;
    camera_ = &camera;
    Display* display = Display::current();
    UiCanvas canvas(&painter, display ? &display->pictures() : nullptr, interfaceToScreen());
    drawInto(canvas);
}

void UiRoot::drawInto(UiCanvas& canvas) {
    drawObject(gameObject(), transform().localToWorld().inverse(), canvas);
}

std::vector<UiRoot::ShownItem> UiRoot::shownItems() {
    std::vector<ShownItem> items;
    for (UiRoot* root : shown()) {
        const Affine rootInverse = root->transform().localToWorld().inverse();
        const Affine toScreen = root->interfaceToScreen();
        const std::function<void(GameObject&, Rect)> visit = [&](GameObject& object, Rect clip) {
            if (!object.activeInHierarchy()) return;
            const Affine map = rootInverse * object.transform().localToWorld();
            if (const auto* panel = object.getComponent<Panel>(); panel && panel->enabled() && panel->clips()) {
                clip = clip.intersection(map(panel->finalClipRegion()));
            }
            for (Widget* widget : object.getComponents<Widget>()) {
                const Rect box = map(widget->localRect());
                if (!widget->enabled() || widget->finalAlpha() <= 0 || !box.overlaps(clip)) continue;
                const auto* label = dynamic_cast<Label*>(widget);
                const Rect onScreen = toScreen(box.intersection(clip));
                GameObject* hit = hitTest(onScreen.centre());
                items.push_back({&object, label ? label->plainText() : std::string(), onScreen,
                                 hit && (hit == &object || object.transform().isChildOf(hit->transform()))});
            }
            for (std::size_t i = 0; i < object.transform().childCount(); ++i) {
                visit(object.transform().child(i).gameObject(), clip);
            }
        };
        visit(root->gameObject(), toScreen.inverse()(Rect{Vec2(0), Screen::size()}));
    }
    return items;
}

GameObject* UiRoot::hitTest(Vec2 screen) {
    const std::vector<UiRoot*> ordered = shown();
    for (UiRoot* root : Reversed(ordered)) {
        GameObject* found = nullptr;
        hitObject(root->gameObject(), root->transform().localToWorld().inverse(), root->screenToInterface(screen),
                  found);
        if (found) return found;
    }
    return nullptr;
}

Affine UiRoot::toInterface(const GameObject& object) {
    const UiRoot* root = of(object);
    const Affine world = object.transform().localToWorld();
    return root ? root->transform().localToWorld().inverse() * world : world;
}

}  // namespace ovandrel
