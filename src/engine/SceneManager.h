#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "engine/Scene.h"

namespace ovandrel {

class Engine;
class GameObject;

/// Fills a newly loaded scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

/// How far a scene load has come; a routine can wait on `done`.
struct SceneLoad {
    bool done = false;
    Scene* scene = nullptr;
};

/// The scenes that the game knows by index and name, the ones loaded now, and the changes between them. A change
/// takes place at the end of the frame in which it was asked for, so that no object goes in the middle of its work.
class SceneManager {
public:
    enum class Mode {
        single,    // every loaded scene goes first, except the objects kept across loads
        additive,  // the scene joins those loaded
    };

    explicit SceneManager(Engine& engine);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    /// Makes a scene known under `index` and `name`.
    void add(int index, std::string name, SceneBuilder build);
    bool has(int index) const;
    bool has(std::string_view name) const;

    /// Loads a known scene at the end of this frame; an unknown one is a fault, logged, and changes nothing.
    std::shared_ptr<const SceneLoad> load(int index, Mode mode = Mode::single);
    std::shared_ptr<const SceneLoad> load(std::string_view name, Mode mode = Mode::single);
    /// Removes a loaded scene and its objects at the end of this frame.
    void unload(Scene& scene);

    /// The active scene. A single load makes the new scene active; an additive one does not.
    Scene& active() const { return *active_; }
    /// Where new objects go: the scene being filled while a scene loads, else the active one.
    Scene& target() const { return building_ ? *building_ : *active_; }
    void setActive(Scene& scene);

    /// The loaded scenes, without the one that holds objects kept across loads.
    std::size_t count() const { return loaded_.size(); }
    Scene& at(std::size_t index) const { return *loaded_.at(index); }
    Scene* find(std::string_view name) const;

    /// Visits every object of every loaded scene, the kept one too, parents before their children.
    void eachObject(const std::function<void(GameObject&)>& visit) const;

    /// Moves the top of `object`'s tree into the scene that no load removes.
    void keepAcrossLoads(GameObject& object);
    Scene& kept() const { return *kept_; }

    /// A scene made at run time and loaded at once, additively.
    Scene& create(std::string name);

    /// Called with each scene once it has been filled and its objects created.
    Signal<Scene&> loaded;
    /// Called when a single load has removed the scenes loaded before, ahead of filling its own.
    Signal<> cleared;

    /// Carries out the changes asked for during the frame.
    void applyChanges();
    /// Removes every scene and object, for the end of the engine.
    void closeAll();

private:
    struct Entry {
        int index;
        std::string name;
        SceneBuilder build;
    };
    struct Request {
        Entry entry;
        Mode mode;
        Scene* unload;
        std::shared_ptr<SceneLoad> progress;
    };

    const Entry* entry(int index) const;
    const Entry* entry(std::string_view name) const;
    std::shared_ptr<const SceneLoad> request(const Entry* entry, Mode mode, std::string_view asked);
    void remove(Scene& scene);
    void build(const Request& request);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Request> requests_;
};

}  // namespace ovandrel
