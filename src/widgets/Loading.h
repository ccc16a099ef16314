#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;

/// The busy overlay of a scene: shown while any request that a panel waits for is unanswered. Raises and lowers
/// nest, so the overlay stays up until the last reply has come. It takes every touch while it shows, which reply
/// handlers rely on: nothing can be tapped twice while its answer is on the way.
class Loading : public Component {
public:
    /// The overlay of the current scene; none when the scene has none.
    static Loading* instance() { return _instance.get(); }

    static void Show();
    /// A lower without a raise is harmless: the count stays at 0.
    static void Hide();

    /// The overlay object, which carries the animated label and a blocker of touches.
    void setOverlay(GameObject& overlay);
    int showCount() const { return _showCount; }
    bool showing() const { return _showCount > 0; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void refresh();

    static inline Handle<Loading> _instance;
    Handle<GameObject> _loadingLabel;
    int _showCount = 0;
};

}  // namespace ovandrel
