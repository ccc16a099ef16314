/*
 * Loads a scene additively after a pause, then destroys its own object.
 */
#include "flow/AutoLoadScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace ovandrel {

void AutoLoadScene::start() {
    startRoutine(addScene());
}

Routine AutoLoadScene::addScene() {
    co_await seconds(delay);
    // Counted from before the load, so the two waits overlap: a load of 1 second leaves 0.5 of the
    // default 1.5.
    startTime = time().now() + delay2;
    const auto load = engine().scenes().load(scene, SceneManager::Mode::additive);
    while (!load->done) co_await nextFrame();
    while (time().now() < startTime) co_await nextFrame();
    gameObject().destroy();
}

}  // namespace ovandrel
