#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"
#include "engine/Transform.h"

namespace ovandrel {

class Scene;

/// A thing in a scene: a name, a layer, a place in the tree of objects, and the components that give it behaviour.
/// Its scene, or its parent, owns it; everyone else holds a `Handle`.
class GameObject final : public Tracked {
public:
    /// A new object at the top of the active scene, or of the scene being loaded while it is filled.
    static GameObject& create(std::string name = "GameObject");
    /// A new object under `parent`, at the parent's place.
    static GameObject& create(std::string name, Transform& parent);
    /// A new object at the top of `scene`.
    static GameObject& create(std::string name, Scene& scene);

    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// 0 to 31; layer masks select objects by it.
    int layer() const { return layer_; }
    void setLayer(int layer);
    unsigned layerBit() const { return 1u << layer_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// The scene that holds the top of this object's tree.
    Scene& scene() const;

    bool activeSelf() const { return activeSelf_; }
    /// Shown itself and all its parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// Destroys this object and everything under it at the end of the frame; handles to them read empty at once.
    void destroy();

    /// A new component of type `T`, built from `args`. Its constructor may already use `gameObject()`.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        const Constructing constructing(*this);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        adopt(std::move(component));
        return result;
    }

    /// The first living component of type `T`, or none.
    template <class T>
    T* getComponent() const {
        for (const auto& each : components_) {
            if (auto* found = dynamic_cast<T*>(each.get()); found && each->alive()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> result;
        collect(result, false);
        return result;
    }

    /// The first of this object and those under it, in tree order; hidden objects count only with `includeHidden`.
    template <class T>
    T* getComponentInChildren(bool includeHidden = false) const {
        if (includeHidden || activeInHierarchy_) {
            if (T* found = getComponent<T>()) return found;
        }
        for (std::size_t i = 0; i < transform_.childCount(); ++i) {
            if (T* found = transform_.child(i).gameObject().getComponentInChildren<T>(includeHidden)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeHidden = false) const {
        std::vector<T*> result;
        collect(result, !includeHidden, true);
        return result;
    }

    /// The first of this object and those above it.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* at = &transform_; at; at = at->parent()) {
            if (T* found = at->gameObject().getComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Calls `method` on every component of this object that has it; an object without one ignores the message.
    template <class Receiver, class... Params, class... Args>
    void send(void (Receiver::*method)(Params...), Args&&... args) {
        // By index: a receiver may add components to this object, which a range loop does not survive.
        for (std::size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
            Component* each = components_[i].get();
            auto* receiver = dynamic_cast<Receiver*>(each);
            if (!receiver || !each->alive()) continue;
            Component::guarded(*each, "a message", [&] { (receiver->*method)(args...); });
        }
    }

    /// Sends the message to this object and to every shown object beneath it.
    template <class Receiver, class... Params, class... Args>
    void broadcast(void (Receiver::*method)(Params...), Args&&... args) {
        if (!activeInHierarchy_ || !alive()) return;
        send(method, args...);
        for (std::size_t i = 0; i < transform_.childCount(); ++i) {
            transform_.child(i).gameObject().broadcast(method, args...);
        }
    }

    /// The first shown object of that name in the loaded scenes, or none.
    static GameObject* find(std::string_view name);

private:
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    // Lets a component's constructor reach the object that it is being added to.
    struct Constructing {
        explicit Constructing(GameObject& object);
        ~Constructing();
        GameObject* previous;
    };

    explicit GameObject(std::string name);
    static GameObject& constructing();
    static GameObject& place(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene);

    void adopt(std::unique_ptr<Component> component);
    void refreshActive();
    void markDestroyed();
    void runDestroy();
    void removeComponent(Component& component);
    GameObject* findShown(std::string_view name);

    template <class T>
    void collect(std::vector<T*>& result, bool onlyShown, bool deep = false) const {
        if (onlyShown && !activeInHierarchy_) return;
        for (const auto& each : components_) {
            if (auto* found = dynamic_cast<T*>(each.get()); found && each->alive()) result.push_back(found);
        }
        if (!deep) return;
        for (std::size_t i = 0; i < transform_.childCount(); ++i) {
            transform_.child(i).gameObject().collect(result, onlyShown, true);
        }
    }

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
    Scene* scene_ = nullptr;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

/// Shows or hides the object behind `object`, if it still lives.
inline void setShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* each = object.get()) each->setActive(shown);
}

}  // namespace ovandrel
