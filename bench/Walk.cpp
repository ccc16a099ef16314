/*
 * Walks the object trees depth first, the loaded scenes in the order of their index and the kept
 * scene last.
 */
#include "Walk.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace ovandrel::bench {
namespace {

void eachObject(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    Transform& transform = object.transform();
    // The count is read again at each step and the visitor has already run on the parent, so
    // children that it adds there are visited too.
    for (std::size_t i = 0; i < transform.childCount(); ++i) eachObject(transform.child(i).gameObject(), visit);
}

}  // namespace

void eachLoadedObject(const std::function<void(GameObject&)>& visit) {
    SceneManager& scenes = Engine::instance().scenes();
    const auto visitScene = [&](const Scene& scene) {
        for (std::size_t i = 0; i < scene.rootCount(); ++i) eachObject(scene.root(i), visit);
    };
    for (std::size_t i = 0; i < scenes.count(); ++i) visitScene(scenes.at(i));
    visitScene(scenes.kept());
}

}  // namespace ovandrel::bench
