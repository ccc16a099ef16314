#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

/// Moves the player on from the boot scene once the login is done: lowers the busy overlay and loads the next scene
/// in place of the current ones.
class SceneController : public Component {
public:
    static SceneController* instance() { return _instance.get(); }

    /// `destroyCurrent` is kept for callers; the current scenes always go.
    static void ChangeScene(int idx, bool destroyCurrent);
    /// Destroys the controller's object.
    static void Release();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline Handle<SceneController> _instance;
};

}  // namespace ovandrel
