/*
 * Keeps the registered scene builders, the loaded scenes and a queue of changes to them. load and
 * unload only add to the queue; applyChanges later works through it with build and remove, which
 * destroy objects through the engine before they let go of the scene that owns them. While a
 * builder runs, building_ points at its scene and so redirects target(). The kept scene lives
 * outside loaded_, which is why neither loads nor find by name touch it.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <exception>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

constexpr int kMadeAtRunTime = -1;

void eachInTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    Transform& transform = object.transform();
    // The child count is read anew at each step, so a child that `visit` appends to this object is
    // visited as well.
    for (std::size_t i = 0; i < transform.childCount(); ++i) eachInTree(transform.child(i).gameObject(), visit);
}

void eachInScene(const Scene& scene, const std::function<void(GameObject&)>& visit) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) eachInTree(scene.root(i), visit);
}

}  // namespace

// Starts with an empty "Untitled" scene, so that active() has something to refer to before the
// first load.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine), kept_(std::make_unique<Scene>("DontDestroyOnLoad", kMadeAtRunTime)) {
    loaded_.push_back(std::make_unique<Scene>("Untitled", kMadeAtRunTime));
    active_ = loaded_.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::add(int index, std::string name, SceneBuilder build) {
    // Both keys stay unique: with (1, "Menu") and (2, "Game") known, adding (1, "Game") removes
    // both and leaves one entry. This must run before `name` is moved from.
    std::erase_if(entries_, [&](const Entry& each) { return each.index == index || each.name == name; });
    entries_.push_back({index, std::move(name), std::move(build)});
}

const SceneManager::Entry* SceneManager::entry(int index) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](auto& each) { return each.index == index; });
    // The pointer leads into entries_, so it holds only until the next add.
    return found == entries_.end() ? nullptr : &*found;
}

const SceneManager::Entry* SceneManager::entry(std::string_view name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](auto& each) { return each.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

bool SceneManager::has(int index) const {
    return entry(index) != nullptr;
}

bool SceneManager::has(std::string_view name) const {
    return entry(name) != nullptr;
}

std::shared_ptr<const SceneLoad> SceneManager::load(int index, Mode mode) {
    return request(entry(index), mode, std::to_string(index));
}

std::shared_ptr<const SceneLoad> SceneManager::load(std::string_view name, Mode mode) {
    return request(entry(name), mode, name);
}

// For an unknown scene the caller still gets a SceneLoad, never null, but its `done` stays false
// and its `scene` null.
std::shared_ptr<const SceneLoad> SceneManager::request(const Entry* entry, Mode mode, std::string_view asked) {
    auto progress = std::make_shared<SceneLoad>();
    if (!entry) {
        logs::error("there is no scene {}", asked);
        return progress;
    }
    // The entry is copied, so a later add cannot change or invalidate a load that is already
    // queued.
    requests_.push_back({*entry, mode, nullptr, progress});
    return progress;
}

void SceneManager::unload(Scene& scene) {
    requests_.push_back({{}, Mode::additive, &scene, nullptr});
}

void SceneManager::setActive(Scene& scene) {
    active_ = &scene;
}

Scene* SceneManager::find(std::string_view name) const {
    const auto found = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& each) { return each->name() == name; });
    return found == loaded_.end() ? nullptr : found->get();
}

// Moves the whole tree, not just `object`, because only roots are owned by a scene. The order
// matters: the root is detached while scene_ still names its old scene, and attached, behind the
// other kept roots, once scene_ names the kept one.
void SceneManager::keepAcrossLoads(GameObject& object) {
    Transform& top = object.transform().root();
    GameObject& root = top.gameObject();
    if (root.scene_ == kept_.get()) return;
    auto owned = top.detach();
    root.scene_ = kept_.get();
    top.attach(std::move(owned), kept_->roots_.size());
}

Scene& SceneManager::create(std::string name) {
    loaded_.push_back(std::make_unique<Scene>(std::move(name), kMadeAtRunTime));
    return *loaded_.back();
}

void SceneManager::applyChanges() {
    // A scene's objects may ask for more changes while they are made; those wait for the next frame.
    const std::vector<Request> requests = std::move(requests_);
    requests_.clear();
    // Changes run in the order asked: an additive load followed by a single one builds the first
    // scene and then removes it again.
    for (const Request& each : requests) {
        if (each.unload) {
            remove(*each.unload);
        } else {
            build(each);
        }
    }
}

void SceneManager::remove(Scene& scene) {
    const auto found = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& each) { return each.get() == &scene; });
    if (found == loaded_.end()) return;
    for (const auto& root : scene.roots_) root->destroy();
    engine_.destroyPending();
    // Searched a second time because code that runs while objects are destroyed can add to
    // loaded_, through create for one, and that would invalidate the first iterator.
    const auto at = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& each) { return each.get() == &scene; });
    // Taken out before the erase, so the scene object itself lives until the end of this method.
    std::unique_ptr<Scene> gone = std::move(*at);
    loaded_.erase(at);
    if (active_ == &scene) {
        // Keeps active() valid: when the last scene goes, an empty one takes its place.
        if (loaded_.empty()) loaded_.push_back(std::make_unique<Scene>("Untitled", kMadeAtRunTime));
        active_ = loaded_.front().get();
    }
}

void SceneManager::build(const Request& request) {
    if (request.mode == Mode::single) {
        // Takes the front scene until none is left, so a scene created while another is being
        // destroyed goes too.
        while (!loaded_.empty()) {
            Scene& first = *loaded_.front();
            for (const auto& root : first.roots_) root->destroy();
            engine_.destroyPending();
            std::erase_if(loaded_, [&](auto& each) { return each.get() == &first; });
        }
        cleared.emit();
    }
    loaded_.push_back(std::make_unique<Scene>(request.entry.name, request.entry.index));
    Scene& scene = *loaded_.back();
    // Set before the builder runs, so code called from it already sees the new scene as active.
    if (request.mode == Mode::single) active_ = &scene;
    try {
        // The batch ends with the try block, on an exception too, and so before `loaded` is
        // emitted.
        const Engine::Batch batch;
        building_ = &scene;
        request.entry.build(scene);
        building_ = nullptr;
    } catch (const std::exception& error) {
        building_ = nullptr;
        logs::error("scene {} was not built whole: {}", request.entry.name, error.what());
    }
    // Reached after a failed build as well: the scene stays loaded with what it got, and a routine
    // waiting on `done` goes on.
    request.progress->scene = &scene;
    request.progress->done = true;
    loaded.emit(scene);
}

void SceneManager::closeAll() {
    requests_.clear();
    // The second round takes objects that were made while the first was destroying the others.
    for (int round = 0; round < 2; ++round) {
        for (const auto& scene : loaded_) {
            for (const auto& root : scene->roots_) root->destroy();
        }
        for (const auto& root : kept_->roots_) root->destroy();
        engine_.destroyPending();
    }
    loaded_.clear();
    kept_->roots_.clear();
    active_ = nullptr;
}

void SceneManager::eachObject(const std::function<void(GameObject&)>& visit) const {
    for (std::size_t i = 0; i < count(); ++i) eachInScene(at(i), visit);
    eachInScene(kept(), visit);
}

}  // namespace ovandrel
