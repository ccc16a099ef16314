/*
 * Holds a scene's root objects and looks objects up by path among the living ones.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace ovandrel {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject* Scene::find(std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& root : roots_) {
        if (!root->alive() || root->name() != first) continue;
        if (first.size() == path.size()) return root.get();
        // For "a/b", `first` is "a" and "b" is searched beneath it; if that fails, a later root of
        // the same name is tried.
        if (Transform* found = root->transform().find(path.substr(first.size() + 1))) return &found->gameObject();
    }
    return nullptr;
}

}  // namespace ovandrel
