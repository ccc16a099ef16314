#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

struct InputEvent;

/// Answers the back key with the system's dialog that offers to end the game. Once the farm has been reached it
/// stays on in every scene for the rest of the process.
class AndroidQuitDialog : public Component {
public:
    /// Makes the handler, kept across scene loads, when there is none yet, and turns it on or off.
    static void SetActive(bool on);
    static AndroidQuitDialog* instance() { return _instance.get(); }

    bool activated() const { return _activated; }
    bool showing() const { return _showing; }

protected:
    void awake() override;

private:
    void onInput(const InputEvent& event);
    void onAnswer(bool quit);

    static inline Handle<AndroidQuitDialog> _instance;
    bool _activated = false;
    bool _showing = false;
};

}  // namespace ovandrel
