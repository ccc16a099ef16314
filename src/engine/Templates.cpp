/*
 * Keeps one map from path to builder function for the whole program and makes objects by running
 * the builder found there. The map is a static inside a function, so it is built on first use,
 * even by code that runs before main.
 */
#include "engine/Templates.h"

#include <map>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

std::map<std::string, TemplateBuilder, std::less<>>& registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> templates;
    return templates;
}

}  // namespace

void Templates::add(std::string path, TemplateBuilder build) {
    registry()[std::move(path)] = std::move(build);
}

bool Templates::has(std::string_view path) {
    return registry().find(path) != registry().end();
}

void Templates::clear() {
    registry().clear();
}

GameObject* Templates::instantiate(std::string_view path, Vec3 position, Transform* parent) {
    const auto found = registry().find(path);
    if (found == registry().end()) {
        logs::warning("there is no template \"{}\"", path);
        return nullptr;
    }
    // Takes what follows the last slash: "Sheep/AA01001" gives "AA01001". Without a slash, rfind
    // returns npos, npos + 1 wraps to 0 and the whole path becomes the name.
    const std::string name(path.substr(path.rfind('/') + 1));
    const Engine::Batch batch;
    GameObject& object = parent ? GameObject::create(name, *parent) : GameObject::create(name);
    object.transform().setLocalPosition(position);
    // The builder may be replaced while it runs, so it runs from a copy.
    const TemplateBuilder build = found->second;
    build(object);
    return &object;
}

}  // namespace ovandrel
