/*
 * Builds objects, hangs them in the tree and takes them down in stages. Each `create` ends in
 * `place`, which passes ownership on through `Transform::attach`. `destroy` marks the whole
 * subtree at once but queues only its top with the engine, and `runDestroy` later walks the tree
 * so that the components get their last words. Whether an object is shown is cached in each
 * object, so `refreshActive` has to push a change down to the children.
 */
#include "engine/GameObject.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace ovandrel {
namespace {

// `layerBit` shifts `1u` by the layer, so a layer has to stay within the bits of a 32-bit mask.
constexpr int kLayerCount = 32;

GameObject* constructingFor = nullptr;

}  // namespace

GameObject::Constructing::Constructing(GameObject& object) : previous(constructingFor) {
    constructingFor = &object;
}

GameObject::Constructing::~Constructing() {
    // Puts back the previous object rather than null: when a constructor on A adds a component to
    // B, the rest of A's constructor must find A again.
    constructingFor = previous;
}

GameObject& GameObject::constructing() {
    if (!constructingFor) throw std::logic_error("a component is made only by GameObject::addComponent");
    return *constructingFor;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    expire();
}

GameObject& GameObject::create(std::string name) {
    return create(std::move(name), Engine::instance().scenes().target());
}

GameObject& GameObject::create(std::string name, Transform& parent) {
    return place(std::unique_ptr<GameObject>(new GameObject(std::move(name))), &parent, nullptr);
}

GameObject& GameObject::create(std::string name, Scene& scene) {
    return place(std::unique_ptr<GameObject>(new GameObject(std::move(name))), nullptr, &scene);
}

GameObject& GameObject::place(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene) {
    GameObject& result = *object;
    // The links are set before `siblings()` is asked, and its size as the index puts the new
    // object last. `result` stays valid after the move, since only the pointer changes hands.
    result.transform_.parent_ = parent;
    result.scene_ = scene;
    result.transform_.attach(std::move(object), result.transform_.siblings().size());
    if (parent) {
        // A new object has `activeSelf_` set, so the parent's state alone decides whether it is
        // shown.
        result.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        // An object made under a dying parent is dying from the start. It is not queued by itself,
        // because the parent's destruction reaches it.
        if (parent->gameObject().dying_) result.markDestroyed();
    }
    return result;
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("no such layer: " + std::to_string(layer));
    layer_ = layer;
}

Scene& GameObject::scene() const {
    const Transform* at = &transform_;
    while (at->parent()) at = at->parent();
    // Only the top's `scene_` is read; `place` leaves it null in an object made under a parent.
    return *at->gameObject().scene_;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    refreshActive();
}

void GameObject::refreshActive() {
    const Transform* parent = transform_.parent();
    const bool shown = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Nothing below can change when this result does not. Hiding a child of a hidden parent
    // changes its `activeSelf_` alone, and no component hears of it.
    if (shown == activeInHierarchy_) return;
    activeInHierarchy_ = shown;
    // Going by index, since a handler may add components or children.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshLife();
    for (std::size_t i = 0; i < transform_.childCount(); ++i) transform_.child(i).gameObject().refreshActive();
}

void GameObject::destroy() {
    // Keeps an object from being queued twice, and one beneath a dying parent from being queued on
    // its own.
    if (dying_) return;
    markDestroyed();
    Engine::instance().doom(*this);
}

void GameObject::markDestroyed() {
    dying_ = true;
    expire();
    for (const auto& component : components_) component->markDestroyed();
    for (const auto& child : transform_.children_) child->markDestroyed();
}

void GameObject::runDestroy() {
    // By index: a component's last words may add another to this object.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->runDestroy();
    for (std::size_t i = 0; i < transform_.childCount(); ++i) transform_.child(i).gameObject().runDestroy();
}

void GameObject::adopt(std::unique_ptr<Component> component) {
    Component& added = *component;
    components_.push_back(std::move(component));
    // The engine is never told of a component added to a dying object. It is marked like the
    // others, and a `runDestroy` under way still reaches it, since that loop rereads the size.
    if (dying_) {
        added.markDestroyed();
        return;
    }
    Engine::instance().created(added);
}

void GameObject::removeComponent(Component& component) {
    // Erasing the pointer deletes the component here, so `component` must not be used after this
    // call.
    std::erase_if(components_, [&](const auto& each) { return each.get() == &component; });
}

GameObject* GameObject::find(std::string_view name) {
    SceneManager& scenes = Engine::instance().scenes();
    const auto search = [&](const Scene& scene) -> GameObject* {
        for (std::size_t i = 0; i < scene.rootCount(); ++i) {
            if (GameObject* found = scene.root(i).findShown(name)) return found;
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < scenes.count(); ++i) {
        if (GameObject* found = search(scenes.at(i))) return found;
    }
    return search(scenes.kept());
}

GameObject* GameObject::findShown(std::string_view name) {
    // A hidden or dying object rules out everything beneath it as well.
    if (!activeInHierarchy_ || dying_) return nullptr;
    if (name_ == name) return this;
    for (std::size_t i = 0; i < transform_.childCount(); ++i) {
        if (GameObject* found = transform_.child(i).gameObject().findShown(name)) return found;
    }
    return nullptr;
}

}  // namespace ovandrel
