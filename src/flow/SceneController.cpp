/*
 * Keeps a static handle to the controller that woke last and changes scenes through static calls,
 * which need no instance.
 */
#include "flow/SceneController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "widgets/Loading.h"

namespace ovandrel {

void SceneController::awake() {
    _instance = *this;
}

void SceneController::onDestroy() {
    // A controller that a newer one has replaced must not clear the newer one's handle.
    if (_instance.get() == this) _instance = {};
}

void SceneController::ChangeScene(int idx, bool /*destroyCurrent*/) {
    Loading::Hide();
    Engine::instance().scenes().load(idx);
}

void SceneController::Release() {
    if (SceneController* controller = instance()) controller->gameObject().destroy();
    _instance = {};
}

}  // namespace ovandrel
